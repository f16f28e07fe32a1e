#include "terrain/PatternFolderReader.h"

#include <algorithm>
#include <cassert>
#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "terrain/PatternLoader.h"

namespace quobble {

PatternFolderReader::PatternFolderReader(const Resources& content)
    : resources(content),
      files(content.List(PatternLoader::kFolder, ".json")),
      patterns(files.size()),
      read(files.size(), false),
      unread(files.size()) {}

const PatternData* PatternFolderReader::ReadNamed(const std::string& name) {
  const std::string file = std::string(PatternLoader::kFolder) + "/" + name + ".json";
  const auto found = std::lower_bound(files.begin(), files.end(), file);
  if (found == files.end() || *found != file) return nullptr;
  const std::size_t index = std::size_t(found - files.begin());
  if (!read[index]) Read(index);
  const std::optional<PatternData>& pattern = patterns[index];
  return pattern && pattern->name == name ? &*pattern : nullptr;
}

bool PatternFolderReader::ReadNext() {
  while (next < files.size() && read[next]) ++next;
  if (next == files.size()) return false;
  Read(next);
  return true;
}

void PatternFolderReader::Read(std::size_t index) {
  read[index] = true;
  --unread;
  const std::string& file = files[index];
  const std::optional<std::string> text = resources.ReadText(file, PatternLoader::kMaxFileBytes);
  if (!text) return;  // already logged by the resource reader
  std::string error;
  patterns[index] = PatternLoader::Parse(*text, file, error);
  if (patterns[index])
    ++parsed;
  else
    Log::Warning("Pattern file " + file + " skipped: " + error);
}

std::vector<PatternData> PatternFolderReader::TakeLibrary() {
  assert(Done() && "every file is read before the library is taken");
  std::vector<PatternData> library;
  std::set<std::string> names;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::optional<PatternData>& pattern = patterns[i];
    if (!pattern) continue;
    if (!names.insert(pattern->name).second) {
      Log::Warning("Pattern file " + files[i] + " skipped: duplicate name " + pattern->name);
      continue;
    }
    library.push_back(std::move(*pattern));
  }
  patterns.clear();
  parsed = 0;
  return library;
}

}  // namespace quobble
