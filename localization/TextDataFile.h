#pragma once
// Reading and writing a language file: a UTF-8 JSON object with one member per
// TextData key (texts as strings, the three lists as arrays of strings).
//
// Reading never fails as a whole: every key starts from its English default
// and takes the file's value only when that value is sound, so a damaged file
// costs at most the keys it damaged. Each problem is one Error log line:
// - a file that does not parse or is not an object: every text stays English;
// - a member of the wrong type, a list with a non-text entry or no entry at
//   all, or a text whose placeholders the English text's arguments cannot fill
//   ("{2}" where English has two arguments, "{0:X}"): that key stays English.
// Members the record does not know are ignored with a Warning.
//
// Limits: a file of at most kMaxFileBytes (a larger one, or one that is not a
// regular file, is not read: every text stays English) nested at most
// kMaxDepth deep; texts of at most kMaxTextBytes, lists of 1..kMaxListEntries
// texts (beyond them, that key stays English).

#include <cstddef>
#include <string>
#include <string_view>

#include "localization/TextData.h"
#include "platform/Culture.h"

namespace quobble {

class TextDataFile {
 public:
  static constexpr std::size_t kMaxFileBytes = 256u << 10;
  static constexpr int kMaxDepth = 8;  // the record needs 2: the object and its lists
  static constexpr std::size_t kMaxTextBytes = 2048;
  static constexpr std::size_t kMaxListEntries = 256;

  // The record of `json` over the English defaults; `source` names the file in
  // the log lines.
  static TextData Read(std::string_view json, std::string_view source);
  // Every key in declaration order, indented by two spaces, ending in a newline.
  static std::string Write(const TextData& texts);
  // The number of arguments the English text of a format key is given: the
  // smallest count its placeholders check against (0 for plain texts).
  static int ArgumentCount(std::string_view englishText);
  static int ArgumentCount(std::string_view englishText, const Culture& english);
};

}  // namespace quobble
