#pragma once
// `quobble --text-report`: every shown text of every language laid out in the
// box of the display that shows it, with that language's font, size factor
// and the display's automatic size. One line per problem:
//   OVERFLOW <language> <key> "<text>" <width>/<box> at size <size>
//   MISSING  <language> <key> "<text>" <count> characters without a glyph
//   PENDING  <key>: <what shows it> is not built yet
// then "<texts> texts in <languages> languages: <n> overflow, <m> missing glyphs".

#include <ostream>

namespace quobble {

struct Options;

// Returns the exit code: 1 when a text overflows its box or lacks a glyph.
int RunTextReport(const Options& options, const char* executablePath, std::ostream& out);

}  // namespace quobble
