// Fuzzes the input script reader: any text gives events in frame order that
// play frame by frame, holding each pointer at most once.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "app/InputScript.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  InputScript script = InputScript::Parse(text, "fuzz.txt");
  const auto& events = script.Events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const InputScript::Event& e = events[i];
    if (e.frame < 0 || e.pointer < 0 || !std::isfinite(e.position.x) ||
        !std::isfinite(e.position.y) || (i > 0 && events[i - 1].frame > e.frame))
      std::abort();
  }
  Input input;
  const Screen screen = Screen::Whole(640, 360);
  // Each frame that has events.
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (i + 1 < events.size() && events[i + 1].frame == events[i].frame) continue;
    script.Apply(events[i].frame, screen, input);
    std::set<int> ids;
    for (const Pointer& p : input.Pointers())
      if (!ids.insert(p.id).second) std::abort();
  }
  return 0;
}
