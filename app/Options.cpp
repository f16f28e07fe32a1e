#include "app/Options.h"

#include <charconv>

namespace quobble {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseSize(const std::string& text, Options& o) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), o.width, 16, 16384) &&
         ParseNumber(text.substr(x + 1), o.height, 16, 16384);
}

bool SetText(std::string& field, const std::string& v) {
  field = v;
  return !v.empty();
}

struct Flag {
  const char* name;
  bool Options::*field;
};

struct Value {
  const char* name;
  bool (*set)(const std::string&, Options&);  // false: a malformed value
};

const Flag kFlags[] = {
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--headless", &Options::headless},
    {"--autoplay", &Options::autoplay},
    {"--start", &Options::start},
    {"--pattern-report", &Options::patternReport},
    {"--text-report", &Options::textReport},
    {"--anim-report", &Options::animReport},
    {"--reduced-motion", &Options::reducedMotion},
    {"--debug", &Options::debug},
};

const Value kValues[] = {
    {"--frames",
     [](const std::string& v, Options& o) { return ParseNumber(v, o.frames, 0, 1 << 30); }},
    {"--seed",
     [](const std::string& v, Options& o) { return ParseNumber(v, o.seed, 0u, 0xffffffffu); }},
    {"--size", [](const std::string& v, Options& o) { return ParseSize(v, o); }},
    {"--data-dir", [](const std::string& v, Options& o) { return SetText(o.dataDir, v); }},
    {"--content-dir", [](const std::string& v, Options& o) { return SetText(o.contentDir, v); }},
    {"--language", [](const std::string& v, Options& o) { return SetText(o.language, v); }},
    {"--screenshot", [](const std::string& v, Options& o) { return SetText(o.screenshot, v); }},
    {"--dump-ui", [](const std::string& v, Options& o) { return SetText(o.dumpUi, v); }},
    {"--input-script", [](const std::string& v, Options& o) { return SetText(o.inputScript, v); }},
    {"--audio-out", [](const std::string& v, Options& o) { return SetText(o.audioOut, v); }},
    {"--record-input", [](const std::string& v, Options& o) { return SetText(o.recordInput, v); }},
};

const Flag* FindFlag(const std::string& arg) {
  for (const Flag& f : kFlags)
    if (arg == f.name) return &f;
  return nullptr;
}

const Value* FindValue(const std::string& arg) {
  for (const Value& v : kValues)
    if (arg == v.name) return &v;
  return nullptr;
}

// The options that choose what the run is: one at most.
const Flag kModes[] = {{"--headless", &Options::headless},
                       {"--screenshot", nullptr},
                       {"--text-report", &Options::textReport},
                       {"--pattern-report", &Options::patternReport},
                       {"--anim-report", &Options::animReport}};

bool Given(const Flag& mode, const Options& o) {
  return mode.field ? o.*(mode.field) : !o.screenshot.empty();
}

// What is wrong with a combination of options, or nothing: each one that
// would be ignored silently is refused instead.
std::string Conflict(const Options& o) {
  const Flag* chosen = nullptr;
  for (const Flag& mode : kModes) {
    if (!Given(mode, o)) continue;
    if (chosen) return std::string(chosen->name) + " and " + mode.name + " cannot be combined";
    chosen = &mode;
  }
  if (o.autoplay && !o.inputScript.empty())
    return "--autoplay and --input-script cannot be combined";
  if (!o.audioOut.empty() && !o.headless) return "--audio-out works with --headless only";
  const bool report = o.textReport || o.patternReport || o.animReport;
  const std::pair<bool, const char*> played[] = {{o.autoplay, "--autoplay"},
                                                 {o.start, "--start"},
                                                 {!o.inputScript.empty(), "--input-script"},
                                                 {!o.dumpUi.empty(), "--dump-ui"}};
  for (const auto& [given, name] : played)
    if (report && given) return std::string(name) + " plays the game: a report does not";
  return {};
}

}  // namespace

const char* UsageText() {
  return "usage: quobble [options]\n"
         "  (no options)          open a window and play\n"
         "  --headless            run without a window at a fixed 1/60 s frame time\n"
         "  --frames N            run N frames, then exit (headless and screenshot)\n"
         "  --seed S              seed of the random generator (default 1)\n"
         "  --autoplay            a bot plays\n"
         "  --start               start a run without a tap\n"
         "  --screenshot F.png    render offscreen and write the last frame\n"
         "  --audio-out F.wav     headless: render all sound to a 16-bit stereo 48 kHz WAV\n"
         "  --reduced-motion      gentle camera shake, flicker and flashes (also a setting)\n"
         "  --size WxH            window or screenshot size in pixels (default 1280x720)\n"
         "  --data-dir D          folder of the save file (default XDG data home)\n"
         "  --content-dir C       folder of the game's content\n"
         "  --language NAME       language of the texts (default from the environment)\n"
         "  --dump-ui F.json      at exit, write every visible UI element (path, kind,\n"
         "                        screen rectangle, alpha, colour; for texts the\n"
         "                        string, font, size, ink height and the laid-out\n"
         "                        block's rectangle in pixels) as JSON\n"
         "  --input-script F      play timed input: '<frame> down|up <pointer> <x> <y>'\n"
         "                        (2436x1125 reference, origin top left) or\n"
         "                        '<frame> key down|up <name>'; not with --autoplay\n"
         "  --record-input F      write every input of the session to F as an input script\n"
         "                        (any mode); played back headless with its seed and\n"
         "                        options, it gives the same session\n"
         "  --pattern-report      list the pattern library and exit\n"
         "  --text-report         lay out every shown text of every language in its box;\n"
         "                        list overflows and missing glyphs (exit 1 if any)\n"
         "  --anim-report         list the runner's animations, records and skins, and what\n"
         "                        is missing (exit 1 when anything is), then exit\n"
         "  --debug               show the debug overlay (not in a release build)\n"
         "  --help                this text\n"
         "--headless, --screenshot and the reports exclude each other.\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (const Flag* flag = FindFlag(arg)) {
      o.*(flag->field) = true;
      continue;
    }
    const Value* value = FindValue(arg);
    if (!value) return {std::nullopt, "unknown option '" + arg + "'"};
    if (i + 1 >= args.size()) return {std::nullopt, "option '" + arg + "' needs a value"};
    const std::string& text = args[++i];
    if (!value->set(text, o)) return {std::nullopt, "bad value '" + text + "' for " + arg};
  }
  if (std::string conflict = Conflict(o); !conflict.empty()) return {std::nullopt, conflict};
  return {o, {}};
}

}  // namespace quobble
