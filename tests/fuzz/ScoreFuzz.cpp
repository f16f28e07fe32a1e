// Fuzzes the music score's reader: any text is either refused, or gives a
// loop within the score's limits whose first and last slices render to
// finite samples.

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
#include "platform/audio/Score.h"
#include "platform/audio/ScoreRenderer.h"

namespace {

constexpr std::size_t kSlice = 4096;  // samples

void RenderSlice(quobble::ScoreRenderer& renderer, std::size_t from) {
  std::vector<float> out(kSlice, 0.0f);
  renderer.Render(out.data(), from, from + kSlice);
  for (float x : out)
    if (!std::isfinite(x)) __builtin_trap();
}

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
  if (score.LoopSeconds() > AudioContentCheck::kMaxLoopSeconds + 1.0f) __builtin_trap();
  ScoreRenderer renderer(std::move(score));
  RenderSlice(renderer, 0);
  if (renderer.Length() > kSlice) RenderSlice(renderer, renderer.Length() - kSlice);
  return 0;
}
