// web_icons: writes the page's icons from the game's vector art.
//
//   web_icons <content folder> <output folder>
//
// Rasterizes Art/Icons/app_icon.json (a square picture) at each size a web
// app manifest asks for, as icon-<size>.png. Runs under node with the host's
// file system (NODERAWFS). Exit code 1 when the picture or a file fails.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Resources.h"
#include "platform/render/ArtBaker.h"
#include "platform/render/VectorArt.h"
#include "platform/render/png/PngFile.h"

namespace {

constexpr const char* kIconPicture = "Art/Icons/app_icon.json";
constexpr int kSizes[] = {180, 192, 512};  // pixels: Apple touch icon, the manifest's two

}  // namespace

int main(int argc, char** argv) {
  using namespace quobble;
  if (argc != 3) {
    std::fputs("usage: web_icons <content folder> <output folder>\n", stderr);
    return 2;
  }
  const Resources resources{std::filesystem::path(argv[1])};
  const std::optional<std::string> text = resources.ReadText(kIconPicture);
  std::optional<VectorArt> art =
      text ? VectorArt::Parse(*text, ArtBaker::LoadPalette(resources), kIconPicture) : std::nullopt;
  if (!art) {
    std::fprintf(stderr, "web_icons: cannot read %s\n", kIconPicture);
    return 1;
  }
  for (int size : kSizes) {
    art->scale = float(size) / art->size.x;
    const std::filesystem::path out =
        std::filesystem::path(argv[2]) / ("icon-" + std::to_string(size) + ".png");
    if (!PngFile::Write(art->Rasterize(), out)) return 1;
  }
  return 0;
}
