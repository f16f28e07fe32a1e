#pragma once
// What the UI draws: a coloured element of a canvas. Its colour's alpha is its
// opacity (values past 0..1 draw as invisible or opaque). Emit turns it into
// quads in screen pixels; each kind of graphic writes its own.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

namespace quobble {

class RectTransform;
struct UIDrawContext;

class UIGraphic : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;  // may be the target of a pointer
  // Draw only outside the masks (UIMask) of the canvas: a text or image that a
  // panel's cut-out keeps clear.
  bool invertedMask = false;
  // Its own material, when it has one (shine, masking); not owned.
  Material* material = nullptr;

  float Alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // Drawn and counted by the dump: enabled, active, and not transparent.
  bool Shown() const { return IsActiveAndEnabled() && color.a > 0.0f; }

  RectTransform* Rect() const;
  // "text" or "image", as the dump names it.
  virtual const char* Kind() const = 0;
  virtual void Emit(UIDrawContext& context) const = 0;
  // Within one root canvas the pictures draw first and the texts over them
  // (layer 1), so that a canvas costs one batch of each.
  virtual int DrawLayer() const { return 0; }
};

}  // namespace quobble
