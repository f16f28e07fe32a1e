#include "platform/JsonText.h"

#include <algorithm>

namespace quobble {

int JsonText::Depth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size() && deepest <= limit; ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> JsonText::Parse(std::string_view text, int maxDepth,
                                              std::string& error) {
  // The parser stops at a NUL byte as at the end of the text: what follows
  // would go unseen.
  if (text.find('\0') != std::string_view::npos) {
    error = "it holds a NUL byte";
    return std::nullopt;
  }
  if (Depth(text, maxDepth) > maxDepth) {
    error = "it is nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  nlohmann::json value = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (value.is_discarded()) {
    error = "it is not valid JSON";
    return std::nullopt;
  }
  return value;
}

std::optional<nlohmann::json> JsonText::ReadFile(const std::filesystem::path& path,
                                                 std::size_t maxBytes, int maxDepth,
                                                 std::string& error, Files::Links links) {
  const std::optional<std::string> text = Files::Read(path, maxBytes, &error, links);
  if (!text) return std::nullopt;
  return Parse(*text, maxDepth, error);
}

}  // namespace quobble
