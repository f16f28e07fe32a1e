/*
 * Converts the player record to JSON text and back through one table that pairs each key with a
 * member pointer, and keeps the stored file and its set-aside copies. The type held in a table row
 * selects the AppendValue or ReadValue overload, so Serialize and Deserialize share one list of
 * fields. Load and ReadImported both go through Deserialize over a fresh record, then differ in
 * what follows: Load moves or copies a bad file aside, while ReadImported only reports. Save
 * checks the size of the text before it touches the disk.
 */
#include "persistence/SaveLoad.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/ShortestNumber.h"

namespace quobble {
namespace {

using Json = nlohmann::json;

using Member =
    std::variant<bool PlayerSave::*, double PlayerSave::*, std::int32_t PlayerSave::*,
                 float PlayerSave::*, std::string PlayerSave::*,
                 std::vector<std::string> PlayerSave::*, std::vector<float> PlayerSave::*>;

// The key is the name in the file and the variant remembers the member's type. A member of a type
// the variant lacks needs a new alternative plus an AppendValue and a ReadValue for it, or the
// visits do not compile.
struct Field {
  const char* key;
  Member member;
};

// The record's fields in declaration order: the order of the keys in the file.
const std::array<Field, 24> kFields{{
    {"muteSound", &PlayerSave::muteSound},
    {"playedTutorial", &PlayerSave::playedTutorial},
    {"rolledPowerup", &PlayerSave::rolledPowerup},
    {"realTimeCreation", &PlayerSave::realTimeCreation},
    {"milestonePowerup", &PlayerSave::milestonePowerup},
    {"milestoneSkin", &PlayerSave::milestoneSkin},
    {"coins", &PlayerSave::coins},
    {"stat_coin_total", &PlayerSave::stat_coin_total},
    {"stat_coin_most", &PlayerSave::stat_coin_most},
    {"runs", &PlayerSave::runs},
    {"stat_dist_total", &PlayerSave::stat_dist_total},
    {"stat_dist_totalIngame", &PlayerSave::stat_dist_totalIngame},
    {"stat_dist_totalDrop", &PlayerSave::stat_dist_totalDrop},
    {"stat_dist_totalClimbed", &PlayerSave::stat_dist_totalClimbed},
    {"stat_dist_farthest", &PlayerSave::stat_dist_farthest},
    {"stat_time_total", &PlayerSave::stat_time_total},
    {"stat_time_longest", &PlayerSave::stat_time_longest},
    {"stat_death_count", &PlayerSave::stat_death_count},
    {"stat_closecall_count", &PlayerSave::stat_closecall_count},
    {"stat_crushavoid_count", &PlayerSave::stat_crushavoid_count},
    {"selectedSkin", &PlayerSave::selectedSkin},
    {"selectedTrail", &PlayerSave::selectedTrail},
    {"unlockedSkinIDs", &PlayerSave::unlockedSkinIDs},
    {"deathList", &PlayerSave::deathList},
}};

// [SECTION] Writing: numbers that read back to the same value, in at most 24
// characters (a float's largest value is "3.4028235e38", not its 39 digits),
// so that a record read back is written no longer than a few bytes a number.

template <typename Real>
void AppendReal(std::string& out, Real value) {
  // JSON has no NaN or infinity: the nearest finite value stands in.
  if (std::isnan(value)) value = 0;
  // Infinity becomes the type's largest value and minus infinity its lowest. NaN has to be
  // replaced before this: fmin and fmax return the other operand when one is NaN, so it would come
  // out as the largest value instead of 0.
  value = std::fmax(std::fmin(value, std::numeric_limits<Real>::max()),
                    std::numeric_limits<Real>::lowest());
  out += ShortestNumber::Compact(value);
}

void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }
void AppendValue(std::string& out, double value) { AppendReal(out, value); }
void AppendValue(std::string& out, float value) { AppendReal(out, value); }
void AppendValue(std::string& out, std::int32_t value) { out += std::to_string(value); }
// dump adds the quotes and escapes what JSON requires, so a quote or backslash in an ID cannot end
// the string early.
void AppendValue(std::string& out, const std::string& value) { out += Json(value).dump(); }

// Each element goes through the overload for its own type, so a list of A and B becomes ["A","B"]
// and an empty list [].
template <typename T>
void AppendValue(std::string& out, const std::vector<T>& values) {
  out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    AppendValue(out, values[i]);
  }
  out += ']';
}

// [SECTION] Reading: a value of the wrong JSON type is refused (its field
// keeps the fresh value), a number out of range is clamped.

bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

// Reads through double and clamps before narrowing, because converting a double beyond float's
// range is undefined. A stored 1e39 becomes the largest float, about 3.4028235e38.
bool ReadValue(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double value = j.get<double>();
  constexpr double kMax = std::numeric_limits<float>::max();
  out = static_cast<float>(std::fmax(std::fmin(value, kMax), -kMax));
  return true;
}

// Whole numbers are compared in 64 bits and anything else as a double, so nothing is narrowed
// before it is in range: 3000000000 gives 2147483647, -3000000000 gives -2147483648 and 12.9 gives
// 12.
bool ReadValue(const Json& j, std::int32_t& out) {
  if (!j.is_number()) return false;
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // This test must come first: is_number_integer is also true for unsigned values, and one above
  // the int64 range would turn negative if read as signed.
  if (j.is_number_unsigned()) {
    const auto value = j.get<std::uint64_t>();
    out = value > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int32_t>(value);
  } else if (j.is_number_integer()) {
    const auto value = j.get<std::int64_t>();
    out = static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
  } else {
    // Drops the fraction toward zero, so -12.9 gives -12. A double holds both int32 limits
    // exactly, so the clamped value always fits the cast.
    const double value = std::trunc(j.get<double>());
    out = static_cast<std::int32_t>(std::fmax(std::fmin(value, kMax), kMin));
  }
  return true;
}

bool ReadValue(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

// Collects into a local list and hands it over only when every element was accepted. One bad
// element therefore refuses the whole list and leaves out untouched; an empty array is accepted
// and empties it.
template <typename T>
bool ReadValue(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> values;
  values.reserve(j.size());
  for (const Json& element : j) {
    T value{};
    if (!ReadValue(element, value)) return false;
    values.push_back(std::move(value));
  }
  out = std::move(values);
  return true;
}

// Keeps the first of equal entries, in their order.
void MergeDuplicates(std::vector<std::string>& ids) {
  std::set<std::string> seen;
  // insert reports false for an ID already in the set, so A, B, A becomes A, B.
  std::erase_if(ids, [&seen](const std::string& id) { return !seen.insert(id).second; });
}

// Local time to the second, in digits and one hyphen, so the names sort by time. Two calls within
// a second give the same text; AsidePath deals with that.
std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32] = {};
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

}  // namespace

std::string SaveLoad::Serialize(const PlayerSave& record) {
  std::string out = "{";
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += kFields[i].key;
    out += "\":";
    // The visit hands over the member pointer with its real type, which picks the AppendValue
    // overload at compile time.
    std::visit([&](auto member) { AppendValue(out, record.*member); }, kFields[i].member);
  }
  out += '}';
  return out;
}

std::optional<PlayerSave> SaveLoad::Deserialize(const std::string& text, const PlayerSave& base,
                                                std::string& error,
                                                std::vector<std::string>* freshFields) {
  const std::optional<Json> parsed = JsonText::Parse(text, kMaxDepth, error);
  if (!parsed) return std::nullopt;
  const Json& root = *parsed;
  if (!root.is_object()) {
    error = "it is not a JSON object";
    return std::nullopt;
  }
  // Starting from a copy of base means a missing key needs no handling: its field simply keeps
  // base's value.
  PlayerSave record = base;
  for (const Field& field : kFields) {
    const auto found = root.find(field.key);
    if (found == root.end()) continue;
    // A refused value leaves its field as it was (a list is never read in part).
    const bool ok =
        std::visit([&](auto member) { return ReadValue(*found, record.*member); }, field.member);
    if (!ok && freshFields) freshFields->push_back(field.key);
  }
  // Runs after the loop, on whatever list the record ended up with, whether read from the text or
  // taken from base.
  MergeDuplicates(record.unlockedSkinIDs);
  // Only the last deaths are kept.
  if (record.deathList.size() > PlayerSave::kDeathListLength)
    record.deathList.erase(
        record.deathList.begin(),
        record.deathList.end() - static_cast<std::ptrdiff_t>(PlayerSave::kDeathListLength));
  return record;
}

bool SaveLoad::Save(const PlayerSave& record) const {
  const std::string text = Serialize(record);
  // A longer file would be refused by the next Load and moved aside, losing the progress in it;
  // keeping the previous file loses less.
  if (text.size() > kMaxFileBytes) {
    Log::Error("The player record needs " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMaxFileBytes) + " a save file may hold; " + filePath.string() +
               " stays as it was");
    return false;
  }
  return Files::WriteAtomic(filePath, text);
}

std::optional<PlayerSave> SaveLoad::Load() const {
  std::error_code ec;
  // No file is the normal state before the first save, so it gives no record and logs nothing.
  if (!std::filesystem::exists(filePath, ec)) return std::nullopt;
  std::string error;
  const std::optional<std::string> text = Files::Read(filePath, kMaxFileBytes, &error);
  if (!text) {
    MoveAside(error);
    return std::nullopt;
  }
  std::vector<std::string> freshFields;
  // Either the whole text is refused and the file is moved away, or some fields are refused and
  // the file stays with a copy beside it; the two cases never occur together.
  std::optional<PlayerSave> record = Deserialize(*text, PlayerSave(), error, &freshFields);
  if (!record) MoveAside(error);
  if (record && !freshFields.empty()) CopyAside(*text, freshFields);
  return record;
}

std::optional<PlayerSave> SaveLoad::ReadImported(const std::string& text, std::string& error,
                                                 std::vector<std::string>* freshFields) {
  if (text.size() > kMaxFileBytes) {
    // The shift below drops any remainder, so a cap that is not a whole number of MiB would be
    // reported too small. With the present cap the message says 1 MiB.
    static_assert(kMaxFileBytes % (1u << 20) == 0, "the message counts whole MiB");
    error = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  return Deserialize(text, PlayerSave(), error, freshFields);
}

// Writes the record passed in, not the file on disk, so progress not yet saved is kept too.
std::optional<std::filesystem::path> SaveLoad::KeepAside(const PlayerSave& current) const {
  const std::filesystem::path aside = AsidePath("backup");
  if (Files::WriteAtomic(aside, Serialize(current))) return aside;
  Log::Error("The player record could not be kept aside as " + aside.string());
  return std::nullopt;
}

std::filesystem::path SaveLoad::AsidePath(const char* why) const {
  const std::string stem = filePath.string() + "." + why + "-" + Timestamp();
  std::filesystem::path aside = stem;
  std::error_code ec;
  // Each try adds the number to the unchanged stem, giving stem, stem-1, stem-2 rather than a
  // growing tail. If exists fails with an error it returns false, which ends the loop.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
  return aside;
}

void SaveLoad::MoveAside(const std::string& reason) const {
  const std::filesystem::path aside = AsidePath();
  std::error_code ec;
  // The new name is in the same folder, so the rename moves the file without reading it, which
  // also works for one that is too large or not a regular file.
  std::filesystem::rename(filePath, aside, ec);
  if (ec) {
    Log::Error("The save file " + filePath.string() + " is unusable (" + reason +
               ") and could not be moved aside: " + ec.message() + "; starting a fresh record");
    return;
  }
  Log::Warning("The save file " + filePath.string() + " is unusable (" + reason +
               "); moved it aside as " + aside.string() + " and started a fresh record");
}

// The file stays where it is (the next save replaces it); the copy keeps the
// player's values of the fields that start fresh.
void SaveLoad::CopyAside(const std::string& text,
                         const std::vector<std::string>& freshFields) const {
  const std::filesystem::path aside = AsidePath();
  // Writes the text Load already read, so the copy matches exactly what was parsed.
  const bool copied = Files::WriteAtomic(aside, text);
  const std::string kept = copied ? "; the file as it was is kept as " + aside.string()
                                  : "; the file as it was could not be copied aside";
  // One Warning per field, each ending with the same note on what became of the copy, so a single
  // log line is enough to find it.
  for (const std::string& key : freshFields)
    Log::Warning("The save file " + filePath.string() + " holds a value of the wrong type for \"" +
                 key + "\"; that field starts fresh, the others are kept" + kept);
}

}  // namespace quobble
