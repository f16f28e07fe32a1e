#include "platform/web/LineBreaker.h"

#include <algorithm>

namespace quobble {
namespace {

using C = LineBreakClass;

template <typename... Classes>
bool In(C c, Classes... set) {
  return ((c == set) || ...);
}

bool IsHard(C c) { return In(c, C::BK, C::CR, C::LF, C::NL); }

bool IsLetters(C c) { return In(c, C::AL, C::HL); }

bool IsHangul(C c) { return In(c, C::JL, C::JV, C::JT, C::H2, C::H3); }

// Japanese lines may start with small kana and the prolonged sound mark (CJ
// as ideographs); other languages keep them to the character before (CJ as NS).
C ConditionalJapaneseStarter(const std::string& language) {
  const bool japanese = language.size() >= 2 && (language[0] | 0x20) == 'j' &&
                        (language[1] | 0x20) == 'a' &&
                        (language.size() == 2 || language[2] == '-' || language[2] == '_');
  return japanese ? C::ID : C::NS;
}

}  // namespace

void LineBreaker::SetText(const char16_t* text, std::int32_t length) {
  Decode(text, length);
  AttachMarks();
  SplitWords(text);
  breaks.clear();
  for (std::size_t i = 1; i < own.size(); ++i)
    if (BreaksBefore(i)) breaks.push_back(unitOf[i]);
  if (!own.empty()) breaks.push_back(unitOf.back());
}

std::int32_t LineBreaker::Following(std::int32_t offset) const {
  const auto at = std::upper_bound(breaks.begin(), breaks.end(), offset);
  return at == breaks.end() ? -1 : *at;
}

// Code points and their classes; a lone surrogate keeps its own class.
void LineBreaker::Decode(const char16_t* text, std::int32_t length) {
  unitOf.clear();
  own.clear();
  codes.clear();
  const C starter = ConditionalJapaneseStarter(language);
  for (std::int32_t i = 0; i < length;) {
    std::int32_t units = 1;
    const char32_t c = UnicodeTables::CodePointAt(text, length, i, units);
    unitOf.push_back(i);
    codes.push_back(c);
    const C found = UnicodeTables::LineBreakClassOf(c);
    own.push_back(found == C::CJ ? starter : found);
    i += units;
  }
  unitOf.push_back(std::max(length, 0));
}

// A combining mark or joiner takes the class of the character it follows
// (never a break before it); at the start or after a space or line end it
// reads as a letter. Without a word splitter, SA reads as letters too.
void LineBreaker::AttachMarks() {
  classes.assign(own.begin(), own.end());
  baseOf.resize(own.size());
  for (std::size_t i = 0; i < own.size(); ++i) {
    baseOf[i] = i;
    if (classes[i] == C::SA && !words) classes[i] = C::AL;
    if (!In(own[i], C::CM, C::ZWJ)) continue;
    const bool attaches = i > 0 && !IsHard(own[i - 1]) && !In(own[i - 1], C::SP, C::ZW);
    if (attaches) {
      baseOf[i] = baseOf[i - 1];
      classes[i] = classes[i - 1];
    } else {
      classes[i] = C::AL;
    }
  }
}

// Asks the word splitter where the words of each run of SA characters start;
// outside those runs, and without a splitter, nothing is marked.
void LineBreaker::SplitWords(const char16_t* text) {
  wordStarts.assign(own.size(), 0);
  if (!words) return;
  for (std::size_t i = 0; i < own.size();) {
    if (classes[i] != C::SA) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < own.size() && classes[end] == C::SA) ++end;
    starts.clear();
    words(text + unitOf[i], unitOf[end] - unitOf[i], language, starts);
    for (const std::int32_t offset : starts) {
      const auto at = std::lower_bound(unitOf.begin(), unitOf.end(), unitOf[i] + offset);
      const std::size_t point = std::size_t(at - unitOf.begin());
      if (point > i && point < end && unitOf[point] == unitOf[i] + offset) wordStarts[point] = 1;
    }
    i = end;
  }
  // Between words the run's characters read as letters.
  for (C& c : classes)
    if (c == C::SA) c = C::AL;
}

// Numbers stay whole with their signs, separators and brackets: the pairs
// of a number's pattern (PR|PO)? (OP|HY)? NU (NU|SY|IS)* (CL|CP)? (PR|PO)?.
bool LineBreaker::Numeric(C a, C b) const {
  return (In(a, C::CL, C::CP, C::NU) && In(b, C::PO, C::PR)) ||
         (In(a, C::PO, C::PR) && In(b, C::OP, C::NU)) || (In(a, C::HY, C::IS) && b == C::NU) ||
         (In(a, C::NU, C::SY) && b == C::NU);
}

// Regional indicators join in pairs: no break inside a pair.
bool LineBreaker::PairedRegionalIndicator(std::size_t i) const {
  std::size_t count = 0;
  for (std::size_t k = i; k-- > 0 && classes[k] == C::RI;)
    if (baseOf[k] == k) ++count;
  return count % 2 == 1;
}

// Whether a line may break between code points i - 1 and i, by the pair
// rules in their order of precedence.
bool LineBreaker::BreaksBefore(std::size_t i) const {
  if (wordStarts[i] && baseOf[i] == i) return true;
  const C a = classes[i - 1], b = classes[i];
  const C rawA = own[i - 1];
  // The class before a run of spaces that ends at i - 1.
  std::size_t k = i - 1;
  while (k > 0 && own[k] == C::SP) --k;
  const C beforeSpaces = classes[k];
  if (rawA == C::BK) return true;
  if (rawA == C::CR && own[i] == C::LF) return false;
  if (In(rawA, C::CR, C::LF, C::NL)) return true;
  if (IsHard(own[i]) || In(own[i], C::SP, C::ZW)) return false;
  if (beforeSpaces == C::ZW) return true;
  if (rawA == C::ZWJ || baseOf[i] != i) return false;
  if (a == C::WJ || b == C::WJ || a == C::GL) return false;
  if (b == C::GL && !In(a, C::SP, C::BA, C::HY)) return false;
  if (In(b, C::CL, C::CP, C::EX, C::IS, C::SY)) return false;
  if (beforeSpaces == C::OP) return false;
  if (beforeSpaces == C::QU && b == C::OP) return false;
  if (In(beforeSpaces, C::CL, C::CP) && b == C::NS) return false;
  if (beforeSpaces == C::B2 && b == C::B2) return false;
  if (a == C::SP) return true;
  if (a == C::QU || b == C::QU) return false;
  if (a == C::CB || b == C::CB) return true;
  if (In(b, C::BA, C::HY, C::NS) || a == C::BB) return false;
  const std::size_t start = baseOf[i - 1];
  if (In(a, C::HY, C::BA) && start > 0 && classes[start - 1] == C::HL) return false;
  if (a == C::SY && b == C::HL) return false;
  if (b == C::IN) return false;
  if ((IsLetters(a) && b == C::NU) || (a == C::NU && IsLetters(b))) return false;
  if ((a == C::PR && In(b, C::ID, C::EB, C::EM)) || (In(a, C::ID, C::EB, C::EM) && b == C::PO))
    return false;
  if ((In(a, C::PR, C::PO) && IsLetters(b)) || (IsLetters(a) && In(b, C::PR, C::PO))) return false;
  if (Numeric(a, b)) return false;
  if (a == C::JL && In(b, C::JL, C::JV, C::H2, C::H3)) return false;
  if (In(a, C::JV, C::H2) && In(b, C::JV, C::JT)) return false;
  if (In(a, C::JT, C::H3) && b == C::JT) return false;
  if ((IsHangul(a) && b == C::PO) || (a == C::PR && IsHangul(b))) return false;
  if (IsLetters(a) && IsLetters(b)) return false;
  if (a == C::IS && IsLetters(b)) return false;
  // Letters and digits keep to brackets, but not to wide ones.
  if (In(a, C::AL, C::HL, C::NU) && b == C::OP && !UnicodeTables::IsWideBracket(codes[i]))
    return false;
  if (a == C::CP && !UnicodeTables::IsWideBracket(codes[start]) && In(b, C::AL, C::HL, C::NU))
    return false;
  if (a == C::RI && b == C::RI && PairedRegionalIndicator(i)) return false;
  if (a == C::EB && b == C::EM) return false;
  return true;
}

}  // namespace quobble
