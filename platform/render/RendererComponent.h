#pragma once
// The base of every drawing component. Each frame the FrameBuilder walks the
// live drawing components, leaves out those whose Bounds miss their pass's
// view, orders the rest (pass, then far to near by their object's z, then
// sortingOrder, then SortTexture, then creation order) and calls Emit on
// each, which writes its geometry into the frame through the DrawContext.
//
// A new drawing component (a UI image or text in the screen-space pass, a
// skeleton, a particle effect) needs only this:
//   class MyRenderer : public RendererComponent {
//     std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
//     TextureId SortTexture(const DrawContext& context) const override;  // if not the atlas
//     void Emit(DrawContext& context) const override;
//   };
// and `pass` set to where it belongs (world units in World and WorldUi, pixels
// with the origin at the bottom left in ScreenUi and Overlay). Emit transforms
// its own vertices with context.Local() (or ignores it for geometry kept in
// the pass's space, as trails do); consecutive items on the same texture
// merge into one batch, so keep one texture per component where you can.

#include <optional>

#include "platform/Component.h"
#include "platform/render/DrawContext.h"

namespace quobble {

class RendererComponent : public Component {
 public:
  int sortingOrder = 0;  // within the same z, higher draws later
  DrawPassId pass = DrawPassId::World;

  // The upright box (in the pass's space) that holds everything Emit draws,
  // with `local` the object's map into that space; none: never left out.
  virtual std::optional<DrawBox> Bounds(const DrawTransform& /*local*/) const {
    return std::nullopt;
  }
  // The texture most of the geometry uses: equal depths are grouped by it,
  // so that they do not alternate between textures.
  virtual TextureId SortTexture(const DrawContext& /*context*/) const { return kAtlasTexture; }
  virtual void Emit(DrawContext& context) const = 0;
};

}  // namespace quobble
