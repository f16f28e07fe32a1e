#pragma once
// Command-line options of the quobble executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quobble {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  bool start = false;  // start a run without a tap
  bool patternReport = false;
  bool textReport = false;
  bool animReport = false;
  bool reducedMotion = false;  // comfort: gentle shakes and flashes for this session
  bool debug = false;          // the debug overlay (not in a release build)
  int frames = -1;             // frames to run; -1 = until the window closes
  std::uint32_t seed = 1;
  int width = 1280;  // window or screenshot size, pixels
  int height = 720;
  std::string dataDir;      // empty = the default data folder
  std::string contentDir;   // empty = found next to the executable
  std::string language;     // empty = from the environment
  std::string screenshot;   // PNG to write after the last frame
  std::string dumpUi;       // JSON of the visible UI to write at exit
  std::string inputScript;  // timed input to play (see InputScript)
  std::string audioOut;     // headless: WAV file the mix is rendered to
  std::string recordInput;  // every input of the session, written as an input script
};

struct ParseResult {
  std::optional<Options> options;  // none when the arguments are malformed
  std::string error;               // what was wrong, for the usage message
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace quobble
