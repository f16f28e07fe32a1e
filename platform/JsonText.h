#pragma once
// Parsing JSON text that comes from outside the program (content files, the
// save): the value must be the whole text and its nesting is bounded, so that
// walking, copying or printing it can never exhaust the stack.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quobble {

class JsonText {
 public:
  // The value of `text`, or nothing with `error` saying why: the text is not
  // JSON, holds anything but white space after the value (a NUL byte too), or
  // nests arrays and objects deeper than `maxDepth` (a flat object is depth 1).
  static std::optional<nlohmann::json> Parse(std::string_view text, int maxDepth,
                                             std::string& error);
  // The deepest nesting of arrays and objects in `text`, counted up to
  // `limit + 1` (strings are skipped, the text need not be valid).
  static int Depth(std::string_view text, int limit);
};

}  // namespace quobble
