#pragma once
// The persistent data folder and whole-file reads, appends and atomic writes
// in it. Every file is opened without blocking (a FIFO or a device returns at
// once and is refused) and checked to be a regular file once it is open, so
// that nothing can swap it between the check and the use. By default a
// symbolic link is refused rather than followed: a link planted in the data
// folder can neither make the game write into a file elsewhere nor create one
// there. Content files, which a package may install as links, ask to follow.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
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

  enum class Links { Refuse, Follow };

  // The whole file, or nothing (with the reason in `error`, when given) if it
  // does not exist, is a symbolic link (unless `links` follows them), is not a
  // regular file (a folder, a FIFO, a device), is larger than `maxBytes`
  // (refused before it is read) or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxReadBytes,
                                         std::string* error = nullptr, Links links = Links::Refuse);
  // The file open for reading, under the same rules as Read; closed when the
  // last copy of the handle goes. None with the reason in `error`.
  static std::shared_ptr<std::FILE> OpenForReading(const std::filesystem::path& path,
                                                   std::string* error = nullptr,
                                                   Links links = Links::Refuse);

  // Appends `line` and a line break to the file, creating it (and the folder)
  // when it is missing. A file whose last line lacks its break (a write cut
  // short by a full disk) gets one first, so the torn line stays apart from
  // the new one. False with the reason in `error` when the file is a link or
  // not a regular file, or cannot be written whole.
  static bool AppendLine(const std::filesystem::path& path, std::string_view line,
                         std::string* error = nullptr);

  // Replaces the file so that a reader sees either the old content or the new
  // one, never a part: writes "<path>.tmp", flushes it to disk, renames it over
  // the file (a link at the path is replaced, its target left alone). Whatever
  // a stale "<path>.tmp" is (a file, a FIFO, a link, a folder) is removed
  // first and the temporary is created afresh, never opened through a link.
  // Creates the folder. False (and a Warning) on failure, leaving the old
  // file as it was.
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
  // WriteAtomic for a large file written a part at a time, over several
  // calls: the temporary of `path`, made as WriteTemporaryParts makes it,
  // `size` bytes of zeros long (so that writing into it never moves what is
  // there), open for writing; null (and a Warning) on failure. Written with
  // fseek and fwrite, then ended by CommitParts.
  static std::shared_ptr<std::FILE> StartParts(const std::filesystem::path& path,
                                               std::uintmax_t size);
  // Flushes and closes `file` (StartParts's, for `path`), then puts the
  // temporary in place of `path` (Commit); false (and a Warning) on failure,
  // the temporary removed and the old file left as it was.
  static bool CommitParts(std::shared_ptr<std::FILE> file, const std::filesystem::path& path);

 private:
  std::filesystem::path folder;
};

}  // namespace quobble
