/*
 * A paragraph is analysed once with ubidi_setPara, then ubidi_setLine fills a second UBiDi for
 * each line, whose runs are read by visual index.
 */
#pragma once
// Bidi ordering for the web build (no ICU): see WebUnicode.cpp and
// BidiParagraph.h.

#include "utypes.h"

struct UBiDi;
enum UBiDiDirection { UBIDI_LTR = 0, UBIDI_RTL = 1, UBIDI_MIXED = 2 };
constexpr UBiDiLevel UBIDI_DEFAULT_LTR = 0xfe;

UBiDi* ubidi_open();
void ubidi_close(UBiDi* bidi);
// Accepts levels 0, 1 and UBIDI_DEFAULT_LTR; embeddingLevels is ignored. Status is written only on
// failure, so callers must initialise it.
void ubidi_setPara(UBiDi* bidi, const UChar* text, std::int32_t length, UBiDiLevel paraLevel,
                   UBiDiLevel* embeddingLevels, UErrorCode* status);
UBiDiLevel ubidi_getLevelAt(const UBiDi* bidi, std::int32_t index);
// The range [start, limit) must be non-empty and lie within the paragraph.
void ubidi_setLine(const UBiDi* paragraph, std::int32_t start, std::int32_t limit, UBiDi* line,
                   UErrorCode* status);
std::int32_t ubidi_countRuns(UBiDi* bidi, UErrorCode* status);
UBiDiDirection ubidi_getVisualRun(UBiDi* bidi, std::int32_t run, std::int32_t* logicalStart,
                                  std::int32_t* length);
