// Fuzzes the vector art loader: any text is either refused or gives a
// picture that rasterises within its bounds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/render/VectorArt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quobble;
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Palette palette{{"ink", {0.0f, 0.0f, 0.0f, 1.0f}}, {"paper", {1.0f, 1.0f, 1.0f, 1.0f}}};
  if (const std::optional<VectorArt> art = VectorArt::Parse(text, palette, "fuzz.json"))
    art->Rasterize();
  return 0;
}
