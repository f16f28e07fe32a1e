#pragma once
// The persistent data folder and whole-file reads and atomic writes in it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quobble {

class Files {
 public:
  // $XDG_DATA_HOME/quobble, else $HOME/.local/share/quobble, else ./quobble-data.
  static std::filesystem::path DefaultDataFolder();

  Files() : folder(DefaultDataFolder()) {}
  explicit Files(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) {}

  const std::filesystem::path& DataFolder() const { return folder; }
  void SetDataFolder(std::filesystem::path path) { folder = std::move(path); }
  std::filesystem::path PathOf(std::string_view name) const { return folder / name; }

  static constexpr std::size_t kMaxReadBytes = 16u << 20;  // bytes

  // The whole file, or nothing (with the reason in `error`, when given) if it
  // does not exist, is not a regular file (a folder, a FIFO, a device: never
  // opened in a way that blocks), is larger than `maxBytes` (refused before
  // it is read) or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxReadBytes,
                                         std::string* error = nullptr);

  // Replaces the file so that a reader sees either the old content or the new
  // one, never a part: writes "<path>.tmp", flushes it to disk, renames it over
  // the file. Creates the folder. False (and a Warning) on failure, leaving the
  // old file as it was.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view content);
  // The same for a file whose content is these parts one after another, so
  // that a large one need not be copied together first.
  static bool WriteAtomicParts(const std::filesystem::path& path,
                               const std::vector<std::string_view>& parts);

  // The two halves of WriteAtomic, apart so that an interruption between them
  // can be shown harmless.
  static std::optional<std::filesystem::path> WriteTemporary(const std::filesystem::path& path,
                                                             std::string_view content);
  static std::optional<std::filesystem::path> WriteTemporaryParts(
      const std::filesystem::path& path, const std::vector<std::string_view>& parts);
  static bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& path);

 private:
  std::filesystem::path folder;
};

}  // namespace quobble
