#pragma once
// fontconfig backend of font lookup. Implements finding the file of the best
// installed match for a pattern such as "DejaVu Sans:bold".

#include <string>

namespace quobble {

class FontLocator {
 public:
  static constexpr const char* kDefaultPattern = "DejaVu Sans:bold";
  // The file path, or empty (with a log line) when nothing matches.
  static std::string Find(const std::string& pattern);
};

}  // namespace quobble
