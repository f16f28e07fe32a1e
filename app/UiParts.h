#pragma once
// The pieces every screen of the game is assembled from: the palette's UI
// colours, an element below a parent, and a shown text in the house style
// (paper on an ink rim, fitted between 40 % and 100 % of its size but never
// under UIText::kLeastReadableSize, in the language's font and size).

#include <string>

#include "platform/Math.h"
#include "platform/ui/UIText.h"

namespace quobble {

class RectTransform;
class Scene;
class SceneObject;
class Transform;

namespace ui_parts {

constexpr Color kPaper{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kInk{0x2b / 255.0f, 0x2d / 255.0f, 0x42 / 255.0f, 1.0f};
constexpr Color kSand{0xf2 / 255.0f, 0xcc / 255.0f, 0x8f / 255.0f, 1.0f};
constexpr float kOutline = 0.12f;  // em, the ink rim of every shown text

// An element below `parent`; active unless `active` is false.
RectTransform& Element(Scene& scene, const std::string& name, Transform& parent,
                       bool active = true);
// A text in the language's font and size (`localized`), or one that stays as
// authored in every language (the game's logo). Size in canvas units per em.
UIText& AddText(RectTransform& rt, const std::string& text, float size,
                UIHorizontal align = UIHorizontal::Center, bool localized = true);
// A label of the world canvas on `root`: a box of `boxEms` (width, height) ems
// of `size`, shrinking to half its size to fit a long language (never under
// the readable floor, counted in canvas units through the root's scale), with the ink
// rim and the language's font and size.
UIText& AddWorldLabel(SceneObject& root, float size, Color color, Vec2 boxEms,
                      UIHorizontal align = UIHorizontal::Center);

}  // namespace ui_parts
}  // namespace quobble
