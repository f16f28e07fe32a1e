#pragma once
// Stores the player record as one compact JSON object in the data folder.
//
// Writing is atomic: a crash or kill during Save leaves the previous file
// whole. A file that exists but cannot be read as a record is moved aside as
// "save.json.corrupt-<timestamp>" with a Warning naming it, and Load reports no
// record, so the caller starts a fresh one: a file that is not a regular file
// (never read, so a FIFO cannot block), is larger than kMaxFileBytes, is not
// one JSON object (anything after it, a NUL byte too, makes it unreadable),
// nests deeper than kMaxDepth, or holds a field of the wrong type. Unknown keys
// are ignored, missing keys keep their fresh value, numbers out of their
// field's range are clamped, a skin owned twice is owned once.

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/PlayerSave.h"
#include "platform/Files.h"

namespace quobble {

class SaveLoad {
 public:
  static constexpr const char* kFileName = "save.json";
  static constexpr std::size_t kMaxFileBytes = 1u << 20;  // a real record is a few kB
  // The record needs 2 (the object and its lists); the rest is room for the
  // members a later version may add, which this one ignores.
  static constexpr int kMaxDepth = 16;

  explicit SaveLoad(const Files& files) : filePath(files.PathOf(kFileName)) {}
  explicit SaveLoad(std::filesystem::path path) : filePath(std::move(path)) {}

  const std::filesystem::path& FilePath() const { return filePath; }

  // False (and a Warning) when the file could not be written.
  bool Save(const PlayerSave& record) const;
  // The stored record; none when there is no file or it was moved aside.
  std::optional<PlayerSave> Load() const;

  // The file's text for a record: keys in declaration order, no spaces.
  static std::string Serialize(const PlayerSave& record);
  // The record a text describes, over the fresh values of `base`; none with
  // the reason in `error` when the text is not such a record.
  static std::optional<PlayerSave> Deserialize(const std::string& text, const PlayerSave& base,
                                               std::string& error);

 private:
  void MoveAside(const std::string& reason) const;

  std::filesystem::path filePath;
};

}  // namespace quobble
