#pragma once
// Rectangles of a UI dump for the layout tests: a box in screen pixels from the
// top left, whether one lies inside another, and whether two cross.

#include <nlohmann/json.hpp>
#include <string>

namespace quobble::layout_boxes {

struct Box {
  std::string path;
  std::string text;  // a text's string; empty for any other element
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

constexpr float kSlack = 0.5f;  // pixels of rounding allowed at a shared edge

// The dumped element's rectangle under `key` ("rect", or a text's "text_rect").
inline Box BoxOf(const nlohmann::json& e, const char* key = "rect") {
  const auto& r = e[key];
  return {e["path"].get<std::string>(),
          e.value("text", std::string()),
          r[0].get<float>(),
          r[1].get<float>(),
          r[2].get<float>(),
          r[3].get<float>()};
}

// A dump's safe area as a box.
inline Box SafeAreaOf(const nlohmann::json& dump) {
  const auto& s = dump["safe_area"];
  return {"", "", s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()};
}

inline bool Inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

inline bool Cross(const Box& a, const Box& b) {
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h &&
         b.y + kSlack < a.y + a.h;
}

}  // namespace quobble::layout_boxes
