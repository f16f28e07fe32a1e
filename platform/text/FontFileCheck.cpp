#include "platform/text/FontFileCheck.h"

#include <cstdint>
#include <utility>

namespace quobble {
namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kRecordBytes = 16;              // one table's directory entry
constexpr std::uint32_t kWholeFileSum = 0xB1B0AFBAu;  // what a font's words sum to
constexpr std::size_t kHeadAdjustment = 8;            // the adjustment's place in 'head'

std::uint32_t Word(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t index = at + i;
    const auto byte = index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0u;
    word = (word << 8) | byte;
  }
  return word;
}

// The sum of the big-endian words of `bytes` (padded with zeros to a whole
// word). The whole words are read without Word's bounds checks: the sums run
// over every byte of each font as it is read, on the way to its first text.
std::uint32_t Sum(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t whole = bytes.size() - bytes.size() % 4;
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < whole; at += 4)
    sum += std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 |
           std::uint32_t(data[at + 2]) << 8 | std::uint32_t(data[at + 3]);
  return whole < bytes.size() ? sum + Word(bytes, whole) : sum;
}

bool Fail(std::string& error, std::string message) {
  error = std::move(message);
  return false;
}

bool CheckTable(std::string_view bytes, std::size_t record, std::string& error) {
  const std::string tag(bytes.substr(record, 4));
  const std::uint32_t checksum = Word(bytes, record + 4);
  const std::size_t offset = Word(bytes, record + 8);
  const std::size_t length = Word(bytes, record + 12);
  if (offset > bytes.size() || length > bytes.size() - offset)
    return Fail(error, "its table '" + tag + "' reaches past the end of the file (cut short?)");
  std::uint32_t sum = Sum(bytes.substr(offset, length));
  // 'head' is summed with its checksum adjustment taken as 0.
  if (tag == "head" && length >= kHeadAdjustment + 4) sum -= Word(bytes, offset + kHeadAdjustment);
  if (sum != checksum) return Fail(error, "its table '" + tag + "' does not match its checksum");
  return true;
}

}  // namespace

bool FontFileCheck::Check(std::string_view bytes, std::string& error) {
  if (bytes.size() < kHeaderBytes) return Fail(error, "it is too short to be a font");
  const std::uint32_t version = Word(bytes, 0);
  if (version != 0x00010000u && version != 0x4F54544Fu /* OTTO */ && version != 0x74727565u)
    return Fail(error, "it is not a TrueType or OpenType font");
  const std::size_t tables = Word(bytes, 4) >> 16;
  if (tables == 0 || tables > kMaxTables)
    return Fail(error, "it lists " + std::to_string(tables) + " tables");
  if (kHeaderBytes + tables * kRecordBytes > bytes.size())
    return Fail(error, "its table directory reaches past the end of the file (cut short?)");
  for (std::size_t i = 0; i < tables; ++i)
    if (!CheckTable(bytes, kHeaderBytes + i * kRecordBytes, error)) return false;
  if (Sum(bytes) != kWholeFileSum) return Fail(error, "it does not match its checksum");
  return true;
}

}  // namespace quobble
