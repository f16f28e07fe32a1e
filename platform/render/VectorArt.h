#pragma once
// Our vector picture format and its rasteriser. A picture is a JSON object:
//
//   { "size": [w, h],          view box in units, y down, origin top left
//     "scale": 2,              raster pixels per unit (default 1)
//     "shapes": [ ... ] }      painted in order, each over the ones before
//
// A shape has a paint ("fill" or "stroke" with "width", in units), an
// optional "opacity" 0..1, and one geometry: "polygon": [[x, y], ...],
// "circle": [cx, cy, r], "ellipse": [cx, cy, rx, ry], "rect": [x, y, w, h]
// with an optional "radius", or "polyline": [[x, y], ...] (strokes only; add
// "closed": true to join the ends). Colours are "#rrggbb", "#rrggbbaa" or a
// name from the palette.
//
// Coverage is exact along x and sampled 4 times per pixel along y, with the
// non-zero winding rule, so edges come out antialiased.
//
// Limits (a picture beyond any of them, or with any malformed field, is
// skipped whole with one Warning naming the file, the shape and the problem):
// at most kMaxFileBytes and kMaxDepth levels of nesting; sizes
// kMinSize..kMaxCoordinate units; scale kMinScale..kMaxScale, and at most
// kMaxPixels a side after scaling; at most kMaxShapes shapes of at most
// kMaxPoints points; coordinates within ±kMaxCoordinate; radii, widths and
// rect sides 0..kMaxCoordinate; opacity 0..1; "closed" true or false; the
// shapes' bounding boxes together at most kMaxPaintedPixels.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Image.h"

namespace quobble {

using Palette = std::map<std::string, Color>;

class VectorArt {
 public:
  using Contour = std::vector<Vec2>;
  struct Shape {
    std::vector<Contour> contours;  // units, y down
    Color color;
  };

  static constexpr std::size_t kMaxFileBytes = 1u << 20;
  static constexpr int kMaxDepth = 6;
  static constexpr double kMinSize = 1.0 / 64.0;  // units
  static constexpr double kMaxCoordinate = 1e4;   // units
  static constexpr double kMinScale = 0.125;      // pixels per unit
  static constexpr double kMaxScale = 16.0;
  static constexpr int kMaxPixels = 2048;
  static constexpr std::size_t kMaxShapes = 2048;
  static constexpr std::size_t kMaxPoints = 4096;
  static constexpr double kMaxPaintedPixels = 32.0 * 1024 * 1024;

  // Parses a picture; nothing (and a Warning naming `what`) when it is malformed.
  static std::optional<VectorArt> Parse(const std::string& json, const Palette& palette,
                                        const std::string& what);
  // "#rrggbb", "#rrggbbaa" or a palette name; nothing when neither.
  static std::optional<Color> ParseColor(const std::string& text, const Palette& palette);

  struct PixelSize {
    int width = 0, height = 0;
  };
  // The raster's size: the view box times the scale, rounded, at least 1 × 1.
  PixelSize Pixels() const;
  Image Rasterize() const;
  // Paints the picture over the raster-sized rectangle of `target` whose top
  // left is (left, top), which the caller keeps inside; nothing else of
  // `target` is touched, so pictures in rectangles apart can be painted at once.
  void RasterizeInto(Image& target, int left, int top) const;

  Vec2 size{1.0f, 1.0f};  // units
  float scale = 1.0f;     // pixels per unit
  std::vector<Shape> shapes;
};

// Coverage 0..1 of each pixel of a w×h raster by the contours (pixel units).
std::vector<float> RasterizeCoverage(const std::vector<VectorArt::Contour>& contours, int w, int h);

}  // namespace quobble
