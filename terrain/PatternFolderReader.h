#pragma once
// Reads the pattern folder (PatternLoader::kFolder) a file at a time, so that
// a start can read the few patterns its first frame needs and the rest in
// small pieces after it. In whatever order the files are read, the library it
// gives is the one PatternLoader::LoadFolder gives: every pattern that
// parses, in file name order, a pattern whose name an earlier file already
// holds skipped with one warning naming its file. A file that does not parse
// is skipped with one warning when it is read.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "terrain/PatternData.h"

namespace quobble {

class Resources;

class PatternFolderReader {
 public:
  // Lists the folder; reads nothing yet. `resources` must outlive the reader.
  explicit PatternFolderReader(const Resources& resources);

  // Reads the file named after the pattern `name` ("<name>.json") if the
  // folder has it and it is not read yet. The pattern it holds, when it
  // parses and is called `name`; else null (the pattern may still be in
  // another file).
  const PatternData* ReadNamed(const std::string& name);
  // Reads the first file in name order not read yet; false once all are.
  bool ReadNext();
  bool Done() const { return unread == 0; }
  std::size_t Unread() const { return unread; }
  // The patterns read so far that parsed.
  std::size_t PatternsRead() const { return parsed; }

  // The library in file name order, once Done; the reader is empty after it.
  std::vector<PatternData> TakeLibrary();

 private:
  void Read(std::size_t index);

  const Resources& resources;
  std::vector<std::string> files;  // sorted, as Resources::List gives them
  // One slot a file: nothing until it is read, and nothing for a file that
  // does not parse.
  std::vector<std::optional<PatternData>> patterns;
  std::vector<bool> read;
  std::size_t next = 0;  // every file before it is read
  std::size_t unread = 0;
  std::size_t parsed = 0;
};

}  // namespace quobble
