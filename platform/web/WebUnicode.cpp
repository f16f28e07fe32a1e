// The web build's stand-in for the ICU calls of the text layout (there is no
// ICU on the web): bidi ordering from BidiParagraph and line breaks from
// LineBreaker, whose words of Thai, Lao, Khmer and Burmese come from the
// browser's Intl.Segmenter. A browser without it keeps those words whole:
// their lines break at spaces and punctuation only.

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/web/BidiParagraph.h"
#include "platform/web/LineBreaker.h"
#include "platform/web/unicode/ubidi.h"
#include "platform/web/unicode/ubrk.h"

struct UBiDi {
  quobble::BidiParagraph bidi;
};

namespace {

// The JavaScript below keeps its own layout.
// clang-format off

// Word starts of text[0, length) (UTF-16) by the browser's word segmenter for
// `language` (a BCP 47 tag, or empty for the browser's own), written to out
// as UTF-16 offsets; returns how many, 0 when the browser has no segmenter.
EM_JS(int, quobble_word_starts,
      (const char16_t* text, int length, const char* language, int* out, int capacity), {
        if (typeof Intl == "undefined" || !Intl.Segmenter) return 0;
        var tag = UTF8ToString(language);
        var segmenters = Module.quobbleSegmenters || (Module.quobbleSegmenters = new Map());
        var segmenter = segmenters.get(tag);
        if (!segmenter) {
          try {
            segmenter = new Intl.Segmenter(tag || undefined, {granularity : "word"});
          } catch (e) {
            segmenter = new Intl.Segmenter(undefined, {granularity : "word"});
          }
          segmenters.set(tag, segmenter);
        }
        var units = HEAPU16.subarray(text >> 1, (text >> 1) + length);
        var string = "";
        for (var i = 0; i < units.length; i += 4096)
          string += String.fromCharCode.apply(null, units.subarray(i, i + 4096));
        var count = 0;
        for (var segment of segmenter.segment(string)) {
          if (count == capacity) break;
          HEAP32[(out >> 2) + count] = segment.index;
          ++count;
        }
        return count;
      });

// clang-format on

void BrowserWordStarts(const char16_t* text, std::int32_t length, const std::string& language,
                       std::vector<std::int32_t>& out) {
  const std::size_t first = out.size();
  out.resize(first + std::size_t(length) + 1);
  const int count =
      quobble_word_starts(text, length, language.c_str(), out.data() + first, length + 1);
  out.resize(first + std::size_t(std::max(count, 0)));
}

}  // namespace

struct UBreakIterator {
  quobble::LineBreaker breaker{BrowserWordStarts};
};

const char* u_errorName(UErrorCode code) {
  return code == U_ZERO_ERROR ? "U_ZERO_ERROR" : "U_ILLEGAL_ARGUMENT_ERROR";
}

UBiDi* ubidi_open() { return new UBiDi; }

void ubidi_close(UBiDi* bidi) { delete bidi; }

void ubidi_setPara(UBiDi* bidi, const UChar* text, std::int32_t length, UBiDiLevel paraLevel,
                   UBiDiLevel*, UErrorCode* status) {
  const bool level = paraLevel <= 1 || paraLevel == UBIDI_DEFAULT_LTR;
  if (!bidi || length < 0 || (!text && length > 0) || !level) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  bidi->bidi.SetParagraph(text, length, paraLevel);
}

UBiDiLevel ubidi_getLevelAt(const UBiDi* bidi, std::int32_t index) {
  return bidi->bidi.LevelAt(index);
}

void ubidi_setLine(const UBiDi* paragraph, std::int32_t start, std::int32_t limit, UBiDi* line,
                   UErrorCode* status) {
  if (!paragraph || !line || start < 0 || limit <= start || limit > paragraph->bidi.Length()) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  line->bidi.SetLine(paragraph->bidi, start, limit);
}

std::int32_t ubidi_countRuns(UBiDi* bidi, UErrorCode*) { return bidi->bidi.RunCount(); }

UBiDiDirection ubidi_getVisualRun(UBiDi* bidi, std::int32_t run, std::int32_t* logicalStart,
                                  std::int32_t* length) {
  const quobble::BidiParagraph::Run& visual = bidi->bidi.VisualRun(run);
  *logicalStart = visual.logicalStart;
  *length = visual.length;
  return visual.rightToLeft ? UBIDI_RTL : UBIDI_LTR;
}

UBreakIterator* ubrk_open(UBreakIteratorType, const char* locale, const UChar* text,
                          std::int32_t length, UErrorCode* status) {
  UBreakIterator* breaks = new UBreakIterator;
  breaks->breaker.SetLanguage(locale ? locale : "");
  ubrk_setText(breaks, text, length, status);
  return breaks;
}

void ubrk_close(UBreakIterator* breaks) { delete breaks; }

void ubrk_setText(UBreakIterator* breaks, const UChar* text, std::int32_t length,
                  UErrorCode* status) {
  if (length < 0 || (!text && length > 0)) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  breaks->breaker.SetText(text, length);
}

std::int32_t ubrk_following(UBreakIterator* breaks, std::int32_t offset) {
  const std::int32_t at = breaks->breaker.Following(offset);
  return at < 0 ? UBRK_DONE : at;
}
