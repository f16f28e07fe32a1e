#include "platform/render/DrawList.h"

#include <cassert>

namespace quobble {

void DrawList::Use(TextureId texture, bool blended) {
  if (!batches.empty() && batches.back().texture == texture && batches.back().blended == blended)
    return;
  batches.push_back({texture, blended, std::uint32_t(indices.size()), 0});
}

void DrawList::Quad(const DrawVertex corners[4]) {
  assert(!batches.empty());
  const std::uint32_t base = Base();
  vertices.insert(vertices.end(), corners, corners + 4);
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) Index(base + i);
}

}  // namespace quobble
