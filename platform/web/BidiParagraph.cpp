#include "platform/web/BidiParagraph.h"

#include <algorithm>

namespace quobble {
namespace {

using C = BidiClass;

bool IsStrong(C c) { return c == C::L || c == C::R || c == C::AL; }

// Neutral and isolate classes, resolved from their neighbours (N1, N2).
bool IsNeutral(C c) {
  return c == C::B || c == C::S || c == C::WS || c == C::ON || c == C::LRI || c == C::RLI ||
         c == C::FSI || c == C::PDI;
}

// Explicit formatting characters without effect here, and boundary neutrals:
// left out of the resolution as if removed.
bool IsRemoved(C c) {
  return c == C::BN || c == C::LRE || c == C::RLE || c == C::LRO || c == C::RLO || c == C::PDF;
}

// Numbers read as right-to-left text next to neutrals and inside brackets.
C StrongDirection(C c) {
  return c == C::L ? C::L : (c == C::R || c == C::EN || c == C::AN) ? C::R : C::ON;
}

// A bracket's closing partner for matching: the two angle brackets that
// decompose to the CJK ones match them.
char32_t Canonical(char32_t c) { return c == 0x2329 ? 0x3008 : c == 0x232A ? 0x3009 : c; }

// The depth of the bracket stack, beyond which no more pairs are sought.
constexpr std::size_t kMaxOpenBrackets = 63;

}  // namespace

void BidiParagraph::SetParagraph(const char16_t* text, std::int32_t length, std::uint8_t level) {
  Decode(text, length);
  paragraphLevel = level == kDefaultLeftToRight ? FirstStrongLevel() : std::uint8_t(level & 1);
  sequence.clear();
  types.clear();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (IsRemoved(classes[i])) continue;
    sequence.push_back(i);
    types.push_back(classes[i]);
  }
  ResolveWeak();
  ResolveBrackets();
  ResolveNeutrals();
  ResolveImplicit();
  if (AllAtParagraphLevel()) pointLevels.assign(codes.size(), paragraphLevel);
  implicitLevels.assign(std::size_t(std::max(length, 0)), paragraphLevel);
  for (std::size_t i = 0; i < codes.size(); ++i)
    for (std::int32_t u = unitOf[i]; u < unitOf[i + 1]; ++u)
      implicitLevels[std::size_t(u)] = pointLevels[i];
  levels = implicitLevels;
  ResetWhitespace();
  BuildRuns();
}

void BidiParagraph::SetLine(const BidiParagraph& paragraph, std::int32_t start,
                            std::int32_t limit) {
  paragraphLevel = paragraph.paragraphLevel;
  const auto from = std::ptrdiff_t(start), to = std::ptrdiff_t(limit);
  unitClasses.assign(paragraph.unitClasses.begin() + from, paragraph.unitClasses.begin() + to);
  // The paragraph's levels before its own reset of trailing whitespace: a
  // space inside the paragraph may end this line.
  implicitLevels.assign(paragraph.implicitLevels.begin() + from,
                        paragraph.implicitLevels.begin() + to);
  levels = implicitLevels;
  ResetWhitespace();
  BuildRuns();
}

std::uint8_t BidiParagraph::LevelAt(std::int32_t index) const {
  return index >= 0 && index < Length() ? levels[std::size_t(index)] : paragraphLevel;
}

// Code points and their classes; a lone surrogate keeps its own class.
void BidiParagraph::Decode(const char16_t* text, std::int32_t length) {
  codes.clear();
  unitOf.clear();
  classes.clear();
  unitClasses.assign(std::size_t(std::max(length, 0)), C::ON);
  for (std::int32_t i = 0; i < length;) {
    std::int32_t units = 1;
    const char32_t c = UnicodeTables::CodePointAt(text, length, i, units);
    codes.push_back(c);
    unitOf.push_back(i);
    classes.push_back(UnicodeTables::BidiClassOf(c));
    for (std::int32_t u = i; u < i + units; ++u) unitClasses[std::size_t(u)] = classes.back();
    i += units;
  }
  unitOf.push_back(std::max(length, 0));
}

// P2, P3: the first L, R or AL outside isolates sets the level.
std::uint8_t BidiParagraph::FirstStrongLevel() const {
  int isolates = 0;
  for (const C c : classes) {
    if (c == C::LRI || c == C::RLI || c == C::FSI) ++isolates;
    if (c == C::PDI && isolates > 0) --isolates;
    if (isolates == 0 && IsStrong(c)) return c == C::L ? 0 : 1;
  }
  return 0;
}

// W1-W7 over the whole paragraph, a single isolating run sequence whose
// start and end take the paragraph's direction.
void BidiParagraph::ResolveWeak() {
  const std::size_t n = types.size();
  const C edge = Embedding();
  for (std::size_t i = 0; i < n; ++i)  // W1
    if (types[i] == C::NSM) {
      const C before = i == 0 ? edge : types[i - 1];
      const bool isolate =
          before == C::LRI || before == C::RLI || before == C::FSI || before == C::PDI;
      types[i] = isolate ? C::ON : before;
    }
  C strong = edge;
  for (C& t : types) {  // W2, W3
    if (IsStrong(t)) strong = t;
    if (t == C::EN && strong == C::AL) t = C::AN;
  }
  for (C& t : types)
    if (t == C::AL) t = C::R;
  for (std::size_t i = 1; i + 1 < n; ++i) {  // W4
    const C before = types[i - 1], after = types[i + 1];
    if (types[i] == C::ES && before == C::EN && after == C::EN) types[i] = C::EN;
    if (types[i] == C::CS && before == after && (before == C::EN || before == C::AN))
      types[i] = before;
  }
  for (std::size_t i = 0; i < n; ++i) {  // W5
    if (types[i] != C::ET) continue;
    std::size_t end = i;
    while (end < n && types[end] == C::ET) ++end;
    const bool number = (i > 0 && types[i - 1] == C::EN) || (end < n && types[end] == C::EN);
    if (number)
      std::fill(types.begin() + std::ptrdiff_t(i), types.begin() + std::ptrdiff_t(end), C::EN);
    i = end - 1;
  }
  for (C& t : types)  // W6
    if (t == C::ES || t == C::ET || t == C::CS) t = C::ON;
  strong = edge;
  for (C& t : types) {  // W7
    if (t == C::L || t == C::R) strong = t;
    if (t == C::EN && strong == C::L) t = C::L;
  }
}

// BD16: pairs of brackets still ON, matched innermost first through a stack,
// sorted by their opening bracket.
void BidiParagraph::FindBracketPairs() {
  pairs.clear();
  openers.clear();
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (types[i] != C::ON) continue;
    bool opening = false;
    const char32_t c = codes[sequence[i]];
    const char32_t pair = UnicodeTables::BracketPairOf(c, opening);
    if (pair == 0) continue;
    if (opening) {
      if (openers.size() == kMaxOpenBrackets) break;
      openers.push_back(i);
      continue;
    }
    for (std::size_t depth = openers.size(); depth-- > 0;) {
      if (Canonical(codes[sequence[openers[depth]]]) != Canonical(pair)) continue;
      pairs.push_back({openers[depth], i});
      openers.resize(depth);
      break;
    }
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const BracketPair& a, const BracketPair& b) { return a.open < b.open; });
}

// The direction of the last strong type before `at`, numbers as R; the
// paragraph's direction at its start.
BidiClass BidiParagraph::StrongBefore(std::size_t at) const {
  for (std::size_t i = at; i-- > 0;) {
    const C d = StrongDirection(types[i]);
    if (d != C::ON) return d;
  }
  return Embedding();
}

// N0: a bracket pair takes the embedding direction when it holds text of
// that direction, else the other direction when it holds that and the text
// before the pair has it too; marks after a changed bracket follow it.
void BidiParagraph::ResolveBrackets() {
  FindBracketPairs();
  const C embedding = Embedding();
  for (const BracketPair& pair : pairs) {
    bool same = false, opposite = false;
    for (std::size_t i = pair.open + 1; i < pair.close; ++i) {
      const C d = StrongDirection(types[i]);
      same = same || d == embedding;
      opposite = opposite || (d != C::ON && d != embedding);
    }
    C resolved = C::ON;
    if (same)
      resolved = embedding;
    else if (opposite)
      resolved = StrongBefore(pair.open) == embedding ? embedding : StrongBefore(pair.open);
    if (resolved == C::ON) continue;
    for (const std::size_t at : {pair.open, pair.close}) {
      types[at] = resolved;
      for (std::size_t i = at + 1; i < types.size() && classes[sequence[i]] == C::NSM; ++i)
        types[i] = resolved;
    }
  }
}

// N1, N2: a run of neutrals between two of the same direction (numbers as
// R, the paragraph's direction at either end) takes it, else the embedding.
void BidiParagraph::ResolveNeutrals() {
  const std::size_t n = types.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!IsNeutral(types[i])) continue;
    std::size_t end = i;
    while (end < n && IsNeutral(types[end])) ++end;
    const C before = i == 0 ? Embedding() : StrongDirection(types[i - 1]);
    const C after = end == n ? Embedding() : StrongDirection(types[end]);
    const C resolved = before == after ? before : Embedding();
    std::fill(types.begin() + std::ptrdiff_t(i), types.begin() + std::ptrdiff_t(end), resolved);
    i = end - 1;
  }
}

bool BidiParagraph::AllAtParagraphLevel() const {
  if (paragraphLevel & 1) return false;
  bool arabicDigits = false, neutrals = false;
  for (const C c : classes) {
    if (c == C::R || c == C::AL || c == C::RLE || c == C::RLO || c == C::RLI) return false;
    arabicDigits = arabicDigits || c == C::AN;
    neutrals = neutrals || IsNeutral(c) || IsRemoved(c) || c == C::CS || c == C::ES || c == C::ET;
  }
  return !(arabicDigits && neutrals);
}

// I1, I2; a removed character takes the level of the one before it.
void BidiParagraph::ResolveImplicit() {
  pointLevels.assign(codes.size(), paragraphLevel);
  const bool odd = (paragraphLevel & 1) != 0;
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    const C t = types[i];
    std::uint8_t level = paragraphLevel;
    if (!odd && t == C::R) level = std::uint8_t(level + 1);
    if (!odd && (t == C::AN || t == C::EN)) level = std::uint8_t(level + 2);
    if (odd && (t == C::L || t == C::EN || t == C::AN)) level = std::uint8_t(level + 1);
    pointLevels[sequence[i]] = level;
  }
  for (std::size_t i = 1; i < codes.size(); ++i)
    if (IsRemoved(classes[i])) pointLevels[i] = pointLevels[i - 1];
}

// L1: separators, and whitespace (with isolates and removed characters)
// before a separator or at the end, take the paragraph level.
void BidiParagraph::ResetWhitespace() {
  bool trailing = true;
  trailingStart = levels.size();
  for (std::size_t i = levels.size(); i-- > 0;) {
    const C c = unitClasses[i];
    if (c == C::S || c == C::B) {
      levels[i] = paragraphLevel;
      trailing = true;
    } else if (c == C::WS || c == C::LRI || c == C::RLI || c == C::FSI || c == C::PDI ||
               IsRemoved(c)) {
      if (trailing) levels[i] = paragraphLevel;
    } else {
      trailing = false;
    }
    if (trailing && trailingStart == i + 1 && c != C::S && c != C::B) trailingStart = i;
  }
}

// Runs of one level in logical order, then L2: from the highest level down
// to the lowest odd one, every stretch of runs at that level or above is
// reversed. The whitespace that ends the line stands at the paragraph level
// but keeps the direction of its level before the reset, as ICU reports it.
void BidiParagraph::BuildRuns() {
  runs.clear();
  std::uint8_t highest = 0, lowestOdd = 0xFF;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::uint8_t level = levels[i];
    const std::uint8_t shown = i >= trailingStart ? implicitLevels[trailingStart] : level;
    const bool rightToLeft = (shown & 1) != 0;
    if (i == 0 || level != levels[i - 1] || rightToLeft != runs.back().rightToLeft)
      runs.push_back({std::int32_t(i), 0, rightToLeft});
    ++runs.back().length;
    highest = std::max(highest, level);
    if (level & 1) lowestOdd = std::min(lowestOdd, level);
  }
  const auto levelOf = [&](const Run& run) { return levels[std::size_t(run.logicalStart)]; };
  for (int level = highest; level >= int(lowestOdd) && level > 0; --level)
    for (std::size_t i = 0; i < runs.size();) {
      if (levelOf(runs[i]) < level) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < runs.size() && levelOf(runs[end]) >= level) ++end;
      std::reverse(runs.begin() + std::ptrdiff_t(i), runs.begin() + std::ptrdiff_t(end));
      i = end;
    }
}

}  // namespace quobble
