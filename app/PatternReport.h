#pragma once
// `quobble --pattern-report`: one line per loaded pattern,
// "name difficulty killColumns width rating [custom]", then a histogram of the
// ordinary patterns' difficulties ("difficulty count bar").

#include <ostream>

namespace quobble {

class Resources;

// Writes the report for the library in `resources`; returns the exit code (0).
int RunPatternReport(const Resources& resources, std::ostream& out);

}  // namespace quobble
