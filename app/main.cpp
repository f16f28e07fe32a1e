// quobble: the game's executable. See UsageText() for the running modes.

#include <cstdio>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/Options.h"

int main(int argc, char** argv) {
  using namespace quobble;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParseResult parsed = ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "quobble: %s\n%s", parsed.error.c_str(), UsageText());
    return 2;
  }
  const Options& options = *parsed.options;
  if (options.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  return RunGame(options, argc > 0 ? argv[0] : "quobble");
}
