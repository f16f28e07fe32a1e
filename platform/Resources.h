#pragma once
// The content/ folder: authored data the game loads at run time.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace quobble {

class Resources {
 public:
  // content/ next to the executable, else one folder up, else the source tree's.
  static std::filesystem::path DefaultContentFolder(const std::filesystem::path& executable);

  Resources() : folder(QUOBBLE_SOURCE_CONTENT_DIR) {}
  explicit Resources(std::filesystem::path contentFolder) : folder(std::move(contentFolder)) {}

  const std::filesystem::path& Folder() const { return folder; }
  void SetFolder(std::filesystem::path path) { folder = std::move(path); }
  std::filesystem::path PathOf(std::string_view relative) const { return folder / relative; }

  // Paths relative to the content folder of the regular files directly in
  // `relativeFolder` whose names end in `extension` (all if empty), sorted by
  // name so loading order never depends on the file system.
  std::vector<std::string> List(std::string_view relativeFolder,
                                std::string_view extension = {}) const;
  // Whether `relative` is a regular file of the content folder.
  bool Exists(std::string_view relative) const;
  // The file's text, or nothing if absent ("FILE NOT FOUND" in the log), not
  // a regular file or larger than `maxBytes` (a Warning naming the file).
  std::optional<std::string> ReadText(std::string_view relative,
                                      std::size_t maxBytes = Files::kMaxReadBytes) const;

 private:
  std::filesystem::path folder;
};

}  // namespace quobble
