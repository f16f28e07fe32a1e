// Fuzzes the music score's reader: any text is either refused, or gives
// sections within the score's limits whose first seconds render to finite
// samples.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/audio/AudioContentCheck.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/MusicSequencer.h"
#include "platform/audio/Score.h"

namespace {

constexpr int kSlice = 4096;  // frames, stereo
constexpr int kSlices = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<nlohmann::json> json =
      JsonText::Parse(text, AudioContentCheck::kMaxDepth, error);
  Score score;
  if (!json || !ReadScore(*json, score, error)) return 0;
  for (const ScoreSection& section : score.sections)
    if (score.BarSeconds() * float(section.bars) > AudioContentCheck::kMaxLoopSeconds + 1.0f)
      __builtin_trap();
  MusicSequencer music(std::move(score));
  std::vector<float> out(std::size_t(kSlice) * 2, 0.0f);
  for (int i = 0; i < kSlices; ++i) {
    std::fill(out.begin(), out.end(), 0.0f);
    music.Render(out.data(), kSlice);
    for (float x : out)
      if (!std::isfinite(x)) __builtin_trap();
  }
  return 0;
}
