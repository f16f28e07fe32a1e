// Package backend of font lookup (web): there is no font service in a
// browser, so fonts come with the page. Implements finding, for a pattern
// such as "DejaVu Sans:bold", the file "DejaVuSans-Bold.ttf" (or .otf) in the
// package's font folders, else the first font file there.

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Log.h"
#include "platform/text/FontLocator.h"

namespace quobble {
namespace {

namespace fs = std::filesystem;

// The game's own fonts first, then the ones web-build puts in the package.
constexpr std::array<std::string_view, 2> kFontFolders{"/content/Fonts", "/fonts"};

// "DejaVu Sans:bold" -> "DejaVuSans-Bold".
std::string FileStem(const std::string& pattern) {
  const std::size_t colon = pattern.find(':');
  std::string stem;
  for (char c : pattern.substr(0, colon))
    if (c != ' ') stem += c;
  if (colon != std::string::npos && colon + 1 < pattern.size()) {
    std::string style = pattern.substr(colon + 1);
    style[0] = char(std::toupper(static_cast<unsigned char>(style[0])));
    stem += "-" + style;
  }
  return stem;
}

bool IsFontFile(const fs::path& path) {
  const std::string extension = path.extension().string();
  return extension == ".ttf" || extension == ".otf";
}

std::vector<fs::path> FontFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && IsFontFile(it->path())) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string FontLocator::Find(const std::string& pattern) {
  const std::string stem = FileStem(pattern);
  std::string fallback;
  for (std::string_view folder : kFontFolders) {
    for (const fs::path& file : FontFiles(fs::path(folder))) {
      if (file.stem() == stem) return file.string();
      if (fallback.empty()) fallback = file.string();
    }
  }
  if (fallback.empty()) Log::Error("No font in the package matches " + pattern);
  return fallback;
}

}  // namespace quobble
