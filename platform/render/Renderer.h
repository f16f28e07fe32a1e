#pragma once
// What the game loop needs of a renderer. Implementations: GlRenderer
// (OpenGL ES 3.0, platform/render/gl) and NullRenderer (builds the frame,
// draws nothing; for headless runs and tests).

#include "platform/render/Image.h"

namespace quobble {

class Scene;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws the scene as its main camera sees it into a target of width×height
  // pixels, then the full-screen pass. Without a camera only clears.
  virtual void Render(const Scene& scene, int width, int height) = 0;
  // Draw calls of the last Render, the full-screen pass included.
  virtual int DrawCalls() const = 0;
  // The last rendered frame, rows from the top; empty if the backend has none.
  virtual Image ReadPixels() = 0;
};

}  // namespace quobble
