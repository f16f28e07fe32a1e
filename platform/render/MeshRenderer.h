#pragma once
// Draws its object's mesh with a named material, tinted by a colour.

#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class MeshRenderer : public RendererComponent {
 public:
  Mesh mesh;
  std::string material;  // name of a material of the renderer ("floor", "ceiling", ...)
  Color color{};

  std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
  TextureId SortTexture(const DrawContext& context) const override;
  void Emit(DrawContext& context) const override;
};

}  // namespace quobble
