#pragma once
// Draws its object's mesh with a named material, tinted by a colour.

#include <memory>
#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/RendererComponent.h"

namespace quobble {

class MeshRenderer : public RendererComponent {
 public:
  // Shared by every renderer that shows the same shape (the terrain's blocks
  // of one outline); never changed while shared. None draws nothing.
  std::shared_ptr<const Mesh> mesh;
  std::string material;  // name of a material of the renderer ("floor", "ceiling", ...)
  Color color{};

  std::optional<DrawBox> Bounds(const DrawTransform& local) const override;
  TextureId SortTexture(const DrawContext& context) const override;
  void Emit(DrawContext& context) const override;
};

}  // namespace quobble
