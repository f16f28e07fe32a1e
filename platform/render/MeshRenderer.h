#pragma once
// Draws its object's mesh with a named material, tinted by a colour.

#include <string>

#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace quobble {

class MeshRenderer : public Component {
 public:
  Mesh mesh;
  std::string material;  // name of a material of the renderer ("floor", "ceiling", ...)
  Color color{};
  int sortingOrder = 0;  // within the same z, higher draws later
};

}  // namespace quobble
