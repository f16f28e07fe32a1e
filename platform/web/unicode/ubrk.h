#pragma once
// Line break opportunities for the web build (no ICU): see WebUnicode.cpp
// and LineBreaker.h.

#include "utypes.h"

struct UBreakIterator;
enum UBreakIteratorType { UBRK_CHARACTER = 0, UBRK_WORD = 1, UBRK_LINE = 2 };
constexpr std::int32_t UBRK_DONE = -1;

UBreakIterator* ubrk_open(UBreakIteratorType type, const char* locale, const UChar* text,
                          std::int32_t length, UErrorCode* status);
void ubrk_close(UBreakIterator* breaks);
void ubrk_setText(UBreakIterator* breaks, const UChar* text, std::int32_t length,
                  UErrorCode* status);
std::int32_t ubrk_following(UBreakIterator* breaks, std::int32_t offset);
