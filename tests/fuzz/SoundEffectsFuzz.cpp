// Fuzzes the sound effects' reader: any text gives the effects within their
// limits (or none), each rendering to finite samples of at most full scale.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/audio/AudioContentCheck.h"
#include "platform/audio/SoundEffectRecipe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<nlohmann::json> json =
      JsonText::Parse(text, AudioContentCheck::kMaxDepth, error);
  if (!json) return 0;
  std::vector<std::string> errors;
  for (const SoundEffectRecipe& recipe : ReadSoundEffects(*json, errors)) {
    if (recipe.Duration() > AudioContentCheck::kMaxEffectSeconds) __builtin_trap();
    for (float x : RenderSoundEffect(recipe))
      if (!(std::fabs(x) <= 1.0f)) __builtin_trap();
  }
  return 0;
}
