#include "platform/Resources.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Log.h"

namespace quobble {
namespace fs = std::filesystem;

fs::path Resources::DefaultContentFolder(const fs::path& executable) {
  std::error_code ec;
  const fs::path dir = fs::weakly_canonical(executable, ec).parent_path();
  for (const fs::path& candidate : {dir / "content", dir.parent_path() / "content"})
    if (fs::is_directory(candidate, ec)) return candidate;
  return fs::path(QUOBBLE_SOURCE_CONTENT_DIR);
}

std::vector<std::string> Resources::List(std::string_view relativeFolder,
                                         std::string_view extension) const {
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path dir = folder / relativeFolder;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    if (!extension.empty() &&
        (name.size() < extension.size() ||
         name.compare(name.size() - extension.size(), extension.size(), extension) != 0))
      continue;
    names.push_back((fs::path(relativeFolder) / name).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Resources::Exists(std::string_view relative) const {
  std::error_code ec;
  return fs::is_regular_file(folder / relative, ec);
}

std::optional<std::string> Resources::ReadText(std::string_view relative,
                                               std::size_t maxBytes) const {
  const fs::path path = folder / relative;
  std::string error;
  auto text = Files::Read(path, maxBytes, &error, Files::Links::Follow);
  if (text) return text;
  // Only a read that failed asks why: a file read at start-up costs no
  // separate look-up (on the page each one goes through the script's files).
  std::error_code ec;
  if (!fs::exists(path, ec))
    Log::Error("FILE NOT FOUND: " + path.string());
  else
    Log::Warning(std::string(relative) + " skipped: " + error);
  return text;
}

}  // namespace quobble
