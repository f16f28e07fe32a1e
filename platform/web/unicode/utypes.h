#pragma once
// The part of ICU's C interface that the text layout uses, for the web build,
// which has no ICU (see WebUnicode.cpp for what it implements).

#include <cstdint>

typedef char16_t UChar;
typedef std::uint8_t UBiDiLevel;

enum UErrorCode { U_ZERO_ERROR = 0, U_ILLEGAL_ARGUMENT_ERROR = 1 };
inline bool U_SUCCESS(UErrorCode code) { return code <= U_ZERO_ERROR; }
inline bool U_FAILURE(UErrorCode code) { return code > U_ZERO_ERROR; }
const char* u_errorName(UErrorCode code);
