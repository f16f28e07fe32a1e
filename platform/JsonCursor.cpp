#include "platform/JsonCursor.h"

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quobble {
namespace {

// Powers of ten exact in a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* KindName(JsonCursor::Kind kind) {
  switch (kind) {
    case JsonCursor::Kind::Null: return "null";
    case JsonCursor::Kind::Boolean: return "true or false";
    case JsonCursor::Kind::Number: return "a number";
    case JsonCursor::Kind::String: return "a string";
    case JsonCursor::Kind::Array: return "an array";
    case JsonCursor::Kind::Object: return "an object";
  }
  return "a value";
}

// A limit as a message shows it: whole numbers in full.
std::string LimitText(double limit) {
  char buffer[32];
  if (limit == std::floor(limit) && std::fabs(limit) < 1e15)
    std::snprintf(buffer, sizeof buffer, "%.0f", limit);
  else
    std::snprintf(buffer, sizeof buffer, "%g", limit);
  return buffer;
}

void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += char(codePoint);
  } else if (codePoint < 0x800) {
    out += char(0xC0 | (codePoint >> 6));
    out += char(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += char(0xE0 | (codePoint >> 12));
    out += char(0x80 | ((codePoint >> 6) & 0x3F));
    out += char(0x80 | (codePoint & 0x3F));
  } else {
    out += char(0xF0 | (codePoint >> 18));
    out += char(0x80 | ((codePoint >> 12) & 0x3F));
    out += char(0x80 | ((codePoint >> 6) & 0x3F));
    out += char(0x80 | (codePoint & 0x3F));
  }
}

// The value of a JSON number token without strtod, where that is exact: a
// whole number of up to 18 digits is read as an integer and converted ("-0"
// is 0, as a tree parser keeps it); a decimal of up to 15 significant digits
// and no exponent is its digits (exact in a double) divided by a power of
// ten (exact up to 1e22), one correctly rounded division, the double strtod
// gives. False for any other: strtod reads it.
bool FastValue(std::string_view token, bool whole, double& value) {
  const bool negative = token[0] == '-';
  if (negative) token.remove_prefix(1);
  std::int64_t digits = 0;
  int count = 0, fraction = 0;
  bool inFraction = false;
  for (const char c : token) {
    if (c == '.') {
      inFraction = true;
      continue;
    }
    if (!IsDigit(c)) return false;  // an exponent
    // Significant digits, leading zeros left out; counted before the digit
    // is taken in, so that one digit too many never overflows `digits`.
    if ((digits != 0 || c != '0') && ++count > (whole ? 18 : 15)) return false;
    digits = digits * 10 + (c - '0');
    if (inFraction) ++fraction;
  }
  if (whole) {
    value = static_cast<double>(negative ? -digits : digits);
    return true;
  }
  if (fraction > 22) return false;
  value = static_cast<double>(digits) / kPowersOfTen[fraction];
  if (negative) value = -value;
  return true;
}

}  // namespace

JsonCursor::JsonCursor(std::string_view json, Limits limitsOfText)
    : text(json),
      limits(limitsOfText),
      keyScratch(std::size_t(limitsOfText.maxDepth) + 1),
      decimalPoint(*localeconv()->decimal_point) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;  // a byte order mark
}

void JsonCursor::Fail(const std::string& what) const {
  const std::size_t end = std::min(at, text.size());
  const long line = 1 + std::count(text.begin(), text.begin() + long(end), '\n');
  throw Error(what + " (line " + std::to_string(line) + ")");
}

void JsonCursor::Invalid() const {
  if (at >= text.size()) Fail("it is not valid JSON: the text ends inside a value");
  Fail("it is not valid JSON");
}

void JsonCursor::WrongKind(const char* wanted) {
  const std::string found = KindName(Next());
  if (key.empty()) Fail(found + " where " + wanted + " belongs");
  Fail("\"" + std::string(key) + "\": " + found + " where " + wanted + " belongs");
}

void JsonCursor::SkipSpace() {
  while (at < text.size()) {
    const char c = text[at];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
    ++at;
  }
}

JsonCursor::Kind JsonCursor::Next() {
  SkipSpace();
  if (at >= text.size()) Invalid();
  switch (text[at]) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Boolean;
    case 'n': return Kind::Null;
    default:
      if (text[at] == '-' || IsDigit(text[at])) return Kind::Number;
  }
  Invalid();
}

std::size_t JsonCursor::Position() {
  SkipSpace();
  return at;
}

void JsonCursor::Expect(char c) {
  SkipSpace();
  if (at >= text.size() || text[at] != c) Invalid();
  ++at;
}

void JsonCursor::Open(char bracket) {
  Expect(bracket);
  if (++depth > limits.maxDepth)
    Fail("it is nested deeper than " + std::to_string(limits.maxDepth) + " levels");
}

bool JsonCursor::More(char close, std::size_t& count) {
  if (++count > limits.maxEntries)
    Fail("a list has more than " + std::to_string(limits.maxEntries) + " entries");
  SkipSpace();
  if (at < text.size() && text[at] == ',') {
    ++at;
    return true;
  }
  Expect(close);
  return false;
}

void JsonCursor::Literal(std::string_view word) {
  if (text.substr(at, word.size()) != word) Invalid();
  at += word.size();
}

bool JsonCursor::TakeNull() {
  if (Next() != Kind::Null) return false;
  Literal("null");
  return true;
}

bool JsonCursor::Boolean() {
  if (Next() != Kind::Boolean) WrongKind("true or false");
  const bool value = text[at] == 't';
  Literal(value ? "true" : "false");
  return value;
}

std::string JsonCursor::String() {
  if (Next() != Kind::String) WrongKind("a string");
  return std::string(StringView(valueScratch));
}

JsonCursor::Number JsonCursor::ReadNumber() {
  if (Next() != Kind::Number) WrongKind("a number");
  return ScanNumber();
}

void JsonCursor::Skip() {
  switch (Next()) {
    case Kind::Object: Object([this](std::string_view) { Skip(); }); return;
    case Kind::Array: Array([this] { Skip(); }); return;
    case Kind::String: StringView(valueScratch); return;
    case Kind::Number: ScanNumber(); return;
    case Kind::Boolean: Boolean(); return;
    case Kind::Null: Literal("null"); return;
  }
}

void JsonCursor::End() {
  SkipSpace();
  if (at != text.size()) Fail("it is not valid JSON: more follows the value");
}

// The UTF-8 sequence that starts at `at` (its lead byte 0x80 or above), as
// RFC 3629 allows it: no overlong form, no surrogate, nothing past U+10FFFF.
void JsonCursor::CheckUtf8(unsigned char lead) {
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the first trail byte
  int trail = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    trail = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    trail = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    trail = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    Invalid();
  }
  ++at;
  for (int i = 0; i < trail; ++i, ++at) {
    if (at >= text.size()) Invalid();
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < low || byte > high) Invalid();
    low = 0x80;
    high = 0xBF;
  }
}

unsigned JsonCursor::ReadHex4() {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i, ++at) {
    if (at >= text.size()) Invalid();
    const char c = text[at];
    value <<= 4;
    if (IsDigit(c))
      value |= unsigned(c - '0');
    else if (c >= 'a' && c <= 'f')
      value |= unsigned(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      value |= unsigned(c - 'A' + 10);
    else
      Invalid();
  }
  return value;
}

// The escape at `at` (its backslash), decoded onto `out`; a \u escape of a
// surrogate must be a high one followed by a low one.
void JsonCursor::AppendEscape(std::string& out) {
  ++at;
  if (at >= text.size()) Invalid();
  const char c = text[at++];
  switch (c) {
    case '"':
    case '\\':
    case '/': out += c; return;
    case 'b': out += '\b'; return;
    case 'f': out += '\f'; return;
    case 'n': out += '\n'; return;
    case 'r': out += '\r'; return;
    case 't': out += '\t'; return;
    case 'u': break;
    default: --at; Invalid();
  }
  unsigned codePoint = ReadHex4();
  if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Invalid();
  if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
    if (text.substr(at, 2) != "\\u") Invalid();
    at += 2;
    const unsigned second = ReadHex4();
    if (second < 0xDC00 || second > 0xDFFF) Invalid();
    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (second - 0xDC00);
  }
  AppendUtf8(out, codePoint);
}

std::string_view JsonCursor::StringView(std::string& scratch) {
  ++at;  // the opening quote
  const std::size_t start = at;
  bool escaped = false;
  while (true) {
    if (at >= text.size()) Invalid();
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '"') break;
    if (c < 0x20) Invalid();
    if (c == '\\') {
      if (!escaped) scratch.assign(text.substr(start, at - start));
      escaped = true;
      AppendEscape(scratch);
      continue;
    }
    const std::size_t from = at;
    if (c >= 0x80)
      CheckUtf8(c);
    else
      ++at;
    if (escaped) scratch.append(text.substr(from, at - from));
  }
  ++at;  // the closing quote
  if (escaped) return scratch;
  return text.substr(start, at - 1 - start);
}

// A number as strict JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
JsonCursor::Number JsonCursor::ScanNumber() {
  const std::size_t start = at;
  const auto digits = [this] {
    const std::size_t from = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == from) Invalid();
  };
  if (text[at] == '-') ++at;
  if (at < text.size() && text[at] == '0')
    ++at;
  else
    digits();
  bool whole = true;
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits();
    whole = false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    digits();
    whole = false;
  }
  Number number;
  number.text = text.substr(start, at - start);
  if (!FastValue(number.text, whole, number.value)) {
    std::string token(number.text);
    if (decimalPoint != '.') std::replace(token.begin(), token.end(), '.', decimalPoint);
    number.value = std::strtod(token.c_str(), nullptr);
  }
  if (!(std::fabs(number.value) <= limits.maxNumber))
    Fail("the number " + std::string(number.text) + " is beyond ±" + LimitText(limits.maxNumber));
  return number;
}

}  // namespace quobble
