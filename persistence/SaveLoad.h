#pragma once
// Stores the player record as one compact JSON object in the data folder.
//
// Writing is atomic: a crash or kill during Save leaves the previous file
// whole, and a record whose text would be larger than kMaxFileBytes is not
// written at all (an Error; the previous file stays), so every file Save
// writes is one Load reads. A file that exists but cannot be read as a record
// is moved aside as "save.json.corrupt-<timestamp>" with a Warning naming it,
// and Load reports no record, so the caller starts a fresh one: a file that is
// not a regular file (never read, so a FIFO cannot block), is larger than
// kMaxFileBytes, is not one JSON object (anything after it, a NUL byte too,
// makes it unreadable) or nests deeper than kMaxDepth. A field of the wrong
// type keeps its fresh value and the record keeps every other field: a
// Warning names each such field, and the file as it was is copied aside under
// the same name. Unknown keys are ignored, missing keys keep their fresh value,
// numbers out of their field's range are clamped, a skin owned twice is owned
// once.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

  // False (and a Warning or an Error) when the file could not be written.
  bool Save(const PlayerSave& record) const;
  // The stored record; none when there is no file or it was moved aside.
  std::optional<PlayerSave> Load() const;

  // The record of a file the player brings in (the page's import), read as
  // Load reads the stored file: the same size cap, validation and fallbacks
  // over a fresh record. None with the reason in `error`; nothing is written.
  static std::optional<PlayerSave> ReadImported(const std::string& text, std::string& error,
                                                std::vector<std::string>* freshFields = nullptr);
  // Writes `current` beside the file as "save.json.backup-<timestamp>[-n]",
  // so that a record an import replaces is kept; the path, or none (an Error).
  std::optional<std::filesystem::path> KeepAside(const PlayerSave& current) const;

  // The file's text for a record: keys in declaration order, no spaces.
  static std::string Serialize(const PlayerSave& record);
  // The record a text describes, over the fresh values of `base`; none with
  // the reason in `error` when the text is not such a record. The keys of
  // the fields whose value had the wrong type (they keep `base`'s value) are
  // appended to `freshFields` when it is given.
  static std::optional<PlayerSave> Deserialize(const std::string& text, const PlayerSave& base,
                                               std::string& error,
                                               std::vector<std::string>* freshFields = nullptr);

 private:
  // A name beside the file that no file has yet: "<file>.<why>-<timestamp>[-n]".
  std::filesystem::path AsidePath(const char* why = "corrupt") const;
  void MoveAside(const std::string& reason) const;
  void CopyAside(const std::string& text, const std::vector<std::string>& freshFields) const;

  std::filesystem::path filePath;
};

}  // namespace quobble
