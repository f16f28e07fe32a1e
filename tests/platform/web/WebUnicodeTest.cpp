// The web build's bidi ordering and line breaks against ICU, which the
// desktop build uses: over every text of the game's language files, and a
// table of harder cases. Thai's words come from the browser on the web, so
// texts with Thai letters are compared for bidi only here.

#include <gtest/gtest.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Culture.h"
#include "platform/Resources.h"
#include "platform/web/BidiParagraph.h"
#include "platform/web/LineBreaker.h"

namespace quobble {
namespace {

// Levels of every UTF-16 unit, then the visual runs of each line as
// "start+length<" (right to left) or ">" (left to right).
struct Ordering {
  std::vector<int> levels;
  std::vector<std::string> lines;
  bool operator==(const Ordering& other) const {
    return levels == other.levels && lines == other.lines;
  }
};

std::string Describe(const Ordering& o) {
  std::string out = "levels";
  for (const int level : o.levels) out += " " + std::to_string(level);
  for (const std::string& line : o.lines) out += "\n  line " + line;
  return out;
}

// Start 3, length 4, right to left gives "3+4< "; the space at the end parts the runs of one line.
// Starts count from the beginning of the line, not of the paragraph.
std::string RunText(std::int32_t start, std::int32_t length, bool rightToLeft) {
  return std::to_string(start) + "+" + std::to_string(length) + (rightToLeft ? "< " : "> ");
}

// Lines to order: the whole paragraph, and the two halves at every break
// opportunity (the layout's lines end at those).
std::vector<std::pair<std::int32_t, std::int32_t>> Lines(const std::vector<std::int32_t>& breaks,
                                                         std::int32_t length) {
  // A length of 10 with breaks at 4 and 10 gives 0 to 10, 0 to 4 and 4 to 10. The break at the end
  // is passed over, as it would leave an empty second half, and an empty paragraph has no lines at
  // all.
  std::vector<std::pair<std::int32_t, std::int32_t>> lines;
  if (length > 0) lines.push_back({0, length});
  for (const std::int32_t b : breaks)
    if (b > 0 && b < length) lines.insert(lines.end(), {{0, b}, {b, length}});
  return lines;
}

Ordering IcuOrdering(const std::u16string& text, const std::vector<std::int32_t>& breaks,
                     UBiDiLevel level) {
  Ordering out;
  // The line object refers to data of the paragraph object, so it is declared second and thereby
  // closed first.
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> paragraph(ubidi_open(), ubidi_close);
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> line(ubidi_open(), ubidi_close);
  // One status goes through all the calls: ICU functions do nothing once it holds a failure, so
  // the check at the end also catches an error from an earlier line.
  UErrorCode status = U_ZERO_ERROR;
  const auto length = std::int32_t(text.size());
  ubidi_setPara(paragraph.get(), text.data(), length, level, nullptr, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  for (std::int32_t i = 0; i < length; ++i)
    out.levels.push_back(ubidi_getLevelAt(paragraph.get(), i));
  for (const auto& [start, limit] : Lines(breaks, length)) {
    // Ordering a line anew matters because white space at its end falls back to the paragraph's
    // level, so a half can have other runs than the same stretch within the whole.
    ubidi_setLine(paragraph.get(), start, limit, line.get(), &status);
    std::string runs;
    // ICU wants the runs counted before they are fetched; ubidi_getVisualRun has no status of its
    // own to report a failure.
    for (std::int32_t r = 0, n = ubidi_countRuns(line.get(), &status); r < n; ++r) {
      std::int32_t logical = 0, count = 0;
      const UBiDiDirection direction = ubidi_getVisualRun(line.get(), r, &logical, &count);
      runs += RunText(logical, count, direction == UBIDI_RTL);
    }
    out.lines.push_back(runs);
  }
  EXPECT_TRUE(U_SUCCESS(status));
  return out;
}

// Mirrors IcuOrdering step for step, so that the two results can be compared as they stand. The
// breaks come from the caller, which gives both functions the same ones.
Ordering OwnOrdering(const std::u16string& text, const std::vector<std::int32_t>& breaks,
                     std::uint8_t level) {
  Ordering out;
  BidiParagraph paragraph, line;
  const auto length = std::int32_t(text.size());
  paragraph.SetParagraph(text.data(), length, level);
  for (std::int32_t i = 0; i < length; ++i) out.levels.push_back(paragraph.LevelAt(i));
  for (const auto& [start, limit] : Lines(breaks, length)) {
    line.SetLine(paragraph, start, limit);
    std::string runs;
    for (std::int32_t r = 0; r < line.RunCount(); ++r) {
      const BidiParagraph::Run& run = line.VisualRun(r);
      runs += RunText(run.logicalStart, run.length, run.rightToLeft);
    }
    out.lines.push_back(runs);
  }
  return out;
}

// Each search finds the first boundary after the given offset, so 0 is never listed, the end of a
// text is, and an empty text gives an empty list.
std::vector<std::int32_t> IcuBreaks(const std::u16string& text, const std::string& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBreakIterator, void (*)(UBreakIterator*)> breaks(
      ubrk_open(UBRK_LINE, locale.c_str(), text.data(), std::int32_t(text.size()), &status),
      ubrk_close);
  EXPECT_TRUE(U_SUCCESS(status));
  std::vector<std::int32_t> out;
  for (std::int32_t at = ubrk_following(breaks.get(), 0); at != UBRK_DONE;
       at = ubrk_following(breaks.get(), at))
    out.push_back(at);
  return out;
}

// The result is compared directly with that of IcuBreaks, so it has to follow the same convention:
// no 0, and the end of the text included.
std::vector<std::int32_t> OwnBreaks(const std::u16string& text, const std::string& locale) {
  LineBreaker breaker;
  breaker.SetLanguage(locale);
  breaker.SetText(text.data(), std::int32_t(text.size()));
  return breaker.Breaks();
}

// Expects well-formed UTF-8, since the lead byte alone decides the length; the JSON parser rejects
// anything else before a text gets here. Bytes C3 A9 give 3 from the lead, then (3 << 6) | 0x29 =
// U+00E9.
std::u16string Utf16(const std::string& utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    for (int k = 1; k < length; ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    if (c < 0x10000) {
      out.push_back(char16_t(c));
    } else {
      // Beyond U+FFFF a character takes two units: U+1F600 leaves 0xF600, whose upper bits 0x3D
      // make D83D and whose lower ten bits 0x200 make DE00.
      out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    i += std::size_t(length);
  }
  return out;
}

// Each paragraph of every text of a language file, and the same with its
// placeholders filled by numbers, as the game shows them.
void CollectParagraphs(const nlohmann::json& value, std::vector<std::u16string>& out) {
  // Walks down to the strings at any depth. Iterating over an object yields its values, so keys
  // are not collected.
  if (value.is_object() || value.is_array()) {
    for (const nlohmann::json& member : value) CollectParagraphs(member, out);
    return;
  }
  if (!value.is_string()) return;
  const std::string text = value.get<std::string>();
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "{0} of {1}" becomes "12 of 12", while a brace that is never closed stays as ordinary text.
    // The filled form is worth its own check because digits and braces are ordered by different
    // bidi rules.
    const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      filled += text[i];
    } else {
      filled += "12";
      i = close;
    }
  }
  // A text without placeholders is collected twice here; the caller drops the repeat.
  for (const std::string& whole : {text, filled}) {
    std::size_t start = 0;
    // "a\n\nb" gives "a", an empty paragraph and "b". The last piece is added before the loop
    // ends, and substr cuts its oversized length to what is left.
    for (std::size_t end = whole.find('\n');; end = whole.find('\n', start)) {
      out.push_back(Utf16(whole.substr(start, end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
}

// One letter of class SA is enough: such scripts are written without spaces between words, so
// their breaks need a dictionary and not just character classes.
bool HasDictionaryScript(const std::u16string& text) {
  for (const char16_t c : text)
    if (UnicodeTables::LineBreakClassOf(c) == LineBreakClass::SA) return true;
  return false;
}

// Used only in the messages of failed checks, so it has no part in what is compared. U+20AC comes
// out as the three bytes E2 82 AC.
std::string Utf8(const std::u16string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
      c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(text[++i]) - 0xDC00);
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    } else {
      out += {char(0xF0 | (c >> 18)), char(0x80 | ((c >> 12) & 0x3F)),
              char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
  }
  return out;
}

// Every paragraph of every shipped language: the same levels, the same runs
// of each line, and (but for Thai) the same break opportunities as ICU.
TEST(WebUnicode, OrdersAndBreaksEveryShippedTextAsIcuDoes) {
  const Resources content;
  const std::vector<std::string> files = content.List("Textdata", ".json");
  // Without files the loops below would compare nothing and the test would pass.
  ASSERT_FALSE(files.empty());
  // The locale is part of the key because line breaks can depend on it: the same text in two
  // languages is checked for both.
  std::set<std::pair<std::string, std::u16string>> seen;
  int compared = 0, orderings = 0, breakings = 0;
  for (const std::string& path : files) {
    // Takes off the leading path and then the five characters of ".json", so
    // "Textdata/text_en.json" leaves "en".
    const std::string name = path.substr(std::string("Textdata/text_").size());
    const std::string locale = Culture::LocaleOfLanguage(name.substr(0, name.size() - 5));
    std::vector<std::u16string> paragraphs;
    // A file that can't be read counts as an empty object and adds no paragraphs.
    CollectParagraphs(nlohmann::json::parse(content.ReadText(path).value_or("{}")), paragraphs);
    for (const std::u16string& text : paragraphs) {
      if (!seen.insert({locale, text}).second) continue;
      ++compared;
      const std::vector<std::int32_t> icuBreaks = IcuBreaks(text, locale);
      const Ordering icu = IcuOrdering(text, icuBreaks, UBIDI_DEFAULT_LTR);
      // Gets ICU's breaks too, so that a difference in line breaking can't show up as one in
      // ordering.
      const Ordering own = OwnOrdering(text, icuBreaks, BidiParagraph::kDefaultLeftToRight);
      if (own == icu) ++orderings;
      EXPECT_TRUE(own == icu) << path << ": " << Utf8(text) << "\nICU " << Describe(icu) << "\nown "
                              << Describe(own);
      if (HasDictionaryScript(text)) continue;
      const std::vector<std::int32_t> ownBreaks = OwnBreaks(text, locale);
      if (ownBreaks == icuBreaks) ++breakings;
      EXPECT_EQ(ownBreaks, icuBreaks) << path << ": " << Utf8(text);
    }
  }
  // Paragraphs with a dictionary script are never counted as broken, so the last number may be
  // below the first without a mismatch.
  std::printf("%d different paragraphs: %d ordered and %d broken as ICU does\n", compared,
              orderings, breakings);
}

// Cases the shipped texts hardly reach: brackets, numbers in right-to-left
// text, marks, joiners, tabs, trailing spaces, surrogates, and a paragraph
// level given instead of found.
TEST(WebUnicode, OrdersMixedTextAsIcuDoes) {
  // The first text at level 0, taken as one line, gives "0+5> 5+3< 8+5> ": both brackets go with
  // the Latin letters and only the three Hebrew ones are turned.
  const std::u16string texts[] = {
      u"abc (\u05D0\u05D1\u05D2) def",
      u"\u05D0\u05D1\u05D2 (abc) \u05D3\u05D4\u05D5",
      u"\u05D0\u05D1 [ab (\u05D2\u05D3) cd] ef",
      u"\u05D0 (1) b",
      u"a (\u05D0 b) \u05D2",
      u"\u0645\u0631\u062D\u0628\u0627 \u0661\u0662\u0663 \u0639\u0627\u0644\u0645",
      u"\u0645\u0631\u062D\u0628\u0627 12.5% \u0639\u0627\u0644\u0645",
      u"-5 \u05E0\u05E7\u05D5\u05D3\u05D5\u05EA, 1+2=3, 10:30, $12",
      u"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD abc.",
      u"\u0301\u05D0 x",
      u"\u0641\u0627\u0631\u200C\u0633\u06CC 2\u200D3",
      u"abc\t\u05D0\u05D1\u05D2 def\t",
      u"\u05D0\u05D1\u05D2 abc   ",
      u"\U0001D400 \u05D0\u05D1 \U0001F600 12",
      u"\xD800 \u05D0\u05D1 \xDC00x",
      u"abc\u200F\u05D0 \u200Edef",
      u"",
  };
  for (const std::u16string& text : texts) {
    const std::vector<std::int32_t> breaks = IcuBreaks(text, "he");
    // The first value asks for the level to be found from the text, the others fix it at left to
    // right and right to left. All three go unchanged to both sides, so BidiParagraph has to read
    // ICU's default value as ICU does.
    for (const UBiDiLevel level : {UBiDiLevel(UBIDI_DEFAULT_LTR), UBiDiLevel(0), UBiDiLevel(1)}) {
      const Ordering icu = IcuOrdering(text, breaks, level);
      const Ordering own = OwnOrdering(text, breaks, level);
      EXPECT_TRUE(own == icu) << Utf8(text) << " at level " << int(level) << "\nICU "
                              << Describe(icu) << "\nown " << Describe(own);
    }
  }
}

TEST(WebUnicode, BreaksMixedTextAsIcuDoes) {
  // The locale goes to both sides because some rules vary with the language: whether the long
  // vowel mark U+30FC may begin a line, for one, depends on how strict they are.
  const std::pair<const char*, std::u16string> cases[] = {
      {"en",
       u"co-op 12-3 a/b http://x.y/z?q=1 -5 \u2212"
       u"5"},
      {"en", u"1,000.50\u20AC $100 \u00A35 50% 3.5km (12) [a]b"},
      {"en", u"\u00ABquote\u00BB \"x\" 'y' Hello\u2014world a\u2014\u2014b"},
      {"en", u"a\u00A0b c\u200Bd e\u2060f g\tx\r\ny\nz"},
      {"en", u"e\u0301x \u0301y \U0001F44D\U0001F3FD x \U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"},
      {"ja",
       u"\u300C\u5F15\u7528\u300D\u3067\u3059\u3002\u30BF\u30C3\u30D7\u30FC\uFF08\u6F22\uFF09"},
      {"ja", u"QUOBBLE\uFF08\u30AF\uFF09x\uFF01 12\u5186 \uFFE5100"},
      {"zh", u"\u6F22\u5B57\u3002\u6F22\u5B57\uFF0C\u300A\u4E66\u300B\u30FC\u2014\u2014"},
      {"ko", u"\uD55C\uAD6D\uC5B4 \uD14D\uC2A4\uD2B8! (\uD55C)"},
      {"he", u"\u05D0\u05B8\u05D1-\u05D2 \u05D3\u05F3 12\u05F4"},
  };
  for (const auto& [locale, text] : cases)
    EXPECT_EQ(OwnBreaks(text, locale), IcuBreaks(text, locale)) << locale << ": " << Utf8(text);
}

// Words of a dictionary script: a break where the word splitter starts a
// word, never before a mark; the text around the run breaks by its own
// rules, and without a splitter the run stays whole. The splitter's words of
// the text below (5 lies before a mark):
constexpr std::int32_t kWordStarts[] = {0, 3, 5, 6, 8};

// The starts count from the beginning of the run, not of the text. The run begins at 3, so they
// stand for 3, 6, 8, 9 and 11 in the whole text.
void FixedSplitter(const char16_t*, std::int32_t, const std::string& language,
                   std::vector<std::int32_t>& out) {
  EXPECT_EQ(language, "th");
  out.insert(out.end(), std::begin(kWordStarts), std::end(kWordStarts));
}

TEST(WebUnicode, DictionaryScriptsBreakWhereTheWordSplitterSays) {
  // "go " then touch (3) / at (a letter and two marks) / where (2), then "!".
  const std::u16string text = u"go \u0E41\u0E15\u0E30\u0E17\u0E35\u0E48\u0E43\u0E14!";
  LineBreaker words(FixedSplitter);
  words.SetLanguage("th");
  words.SetText(text.data(), std::int32_t(text.size()));
  // Of the splitter's places 8 falls away before a mark and 11 before the "!", which may not begin
  // a line; 12 is the end of the text.
  EXPECT_EQ(words.Breaks(), (std::vector<std::int32_t>{3, 6, 9, 12}));
  LineBreaker whole;
  whole.SetText(text.data(), std::int32_t(text.size()));
  EXPECT_EQ(whole.Breaks(), (std::vector<std::int32_t>{3, 12}));
  // Following looks strictly past the given offset, so from the end there is nothing left and it
  // returns -1.
  EXPECT_EQ(whole.Following(3), 12);
  EXPECT_EQ(whole.Following(12), -1);
}

}  // namespace
}  // namespace quobble
