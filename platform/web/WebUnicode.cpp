// The web build's stand-in for the ICU calls of the text layout (there is no
// ICU on the web). Implements:
// - bidi ordering as one left-to-right run per line: right for the game's
//   left-to-right languages;
// - line break opportunities after spaces and hyphens and at the end of the
//   text, the breaks of space-separated scripts.
// Pending: right-to-left ordering and dictionary line breaks (Thai, Chinese,
// Japanese) in the browser; texts in those scripts lay out unordered and
// break only at spaces there.

#include "platform/web/unicode/ubidi.h"
#include "platform/web/unicode/ubrk.h"

struct UBiDi {
  std::int32_t length = 0;  // UTF-16 units of the paragraph or line
};

struct UBreakIterator {
  const UChar* text = nullptr;
  std::int32_t length = 0;
};

const char* u_errorName(UErrorCode code) {
  return code == U_ZERO_ERROR ? "U_ZERO_ERROR" : "U_ILLEGAL_ARGUMENT_ERROR";
}

UBiDi* ubidi_open() { return new UBiDi; }

void ubidi_close(UBiDi* bidi) { delete bidi; }

void ubidi_setPara(UBiDi* bidi, const UChar*, std::int32_t length, UBiDiLevel, UBiDiLevel*,
                   UErrorCode* status) {
  if (!bidi || length < 0) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  bidi->length = length;
}

UBiDiLevel ubidi_getLevelAt(const UBiDi*, std::int32_t) { return 0; }

void ubidi_setLine(const UBiDi* paragraph, std::int32_t start, std::int32_t limit, UBiDi* line,
                   UErrorCode* status) {
  if (!paragraph || !line || start < 0 || limit < start || limit > paragraph->length) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  line->length = limit - start;
}

std::int32_t ubidi_countRuns(UBiDi* bidi, UErrorCode*) { return bidi->length > 0 ? 1 : 0; }

UBiDiDirection ubidi_getVisualRun(UBiDi* bidi, std::int32_t, std::int32_t* logicalStart,
                                  std::int32_t* length) {
  *logicalStart = 0;
  *length = bidi->length;
  return UBIDI_LTR;
}

UBreakIterator* ubrk_open(UBreakIteratorType, const char*, const UChar* text, std::int32_t length,
                          UErrorCode*) {
  return new UBreakIterator{text, length};
}

void ubrk_close(UBreakIterator* breaks) { delete breaks; }

void ubrk_setText(UBreakIterator* breaks, const UChar* text, std::int32_t length,
                  UErrorCode* status) {
  if (length < 0) {
    *status = U_ILLEGAL_ARGUMENT_ERROR;
    return;
  }
  breaks->text = text;
  breaks->length = length;
}

namespace {

// A line may break after a run of spaces or after a hyphen.
bool BreaksAfter(const UBreakIterator& b, std::int32_t at) {
  const UChar c = b.text[at];
  const bool space = c == u' ' || c == u'\t' || c == u'\u3000';
  const bool hyphen = c == u'-' || c == u'\u2010' || c == u'\u2013';
  if (at + 1 >= b.length) return false;
  const UChar next = b.text[at + 1];
  if (space) return next != u' ' && next != u'\t' && next != u'\u3000';
  return hyphen;
}

}  // namespace

std::int32_t ubrk_following(UBreakIterator* breaks, std::int32_t offset) {
  if (offset >= breaks->length) return UBRK_DONE;
  for (std::int32_t at = offset; at + 1 < breaks->length; ++at)
    if (BreaksAfter(*breaks, at)) return at + 1;
  return breaks->length;
}
