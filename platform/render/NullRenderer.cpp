#include "platform/render/NullRenderer.h"

#include "platform/Scene.h"

namespace quobble {

void NullRenderer::Render(const Scene& scene, int /*width*/, int /*height*/) {
  frame.Clear();
  drawCalls = 0;
  const Camera* camera = Camera::Main(scene);
  if (!camera) return;
  builder.Build(scene, *camera, frame);
  drawCalls = int(frame.BatchCount()) + 1;  // + the full-screen pass
}

}  // namespace quobble
