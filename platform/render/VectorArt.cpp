#include "platform/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace quobble {
namespace {

using json = nlohmann::json;
using Contour = VectorArt::Contour;

constexpr int kSubScanlines = 4;  // samples per pixel along y
constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;  // per rounded corner

float SignedArea(const Contour& c) {
  float area = 0.0f;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Vec2 a = c[i];
    const Vec2 b = c[(i + 1) % c.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Pieces of a stroke are unioned by the winding rule, so all turn the same way.
Contour Oriented(Contour c) {
  if (SignedArea(c) < 0.0f) std::reverse(c.begin(), c.end());
  return c;
}

Contour Ellipse(Vec2 centre, float rx, float ry) {
  Contour c;
  for (int i = 0; i < kCircleSegments; ++i) {
    const float a = 2.0f * kPi * float(i) / float(kCircleSegments);
    c.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return c;
}

Contour RoundedRect(float x, float y, float w, float h, float radius) {
  const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0.0f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Contour c;
  const Vec2 centres[4] = {
      {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float a = kPi * 0.5f * (float(corner - 1) + float(i) / float(kCornerSegments));
      c.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  return c;
}

std::vector<Contour> Stroke(const Contour& line, bool closed, float width) {
  std::vector<Contour> pieces;
  const float half = width * 0.5f;
  const std::size_t segments = closed ? line.size() : line.size() - 1;
  for (std::size_t i = 0; i < segments && line.size() > 1; ++i) {
    const Vec2 a = line[i];
    const Vec2 b = line[(i + 1) % line.size()];
    const Vec2 d = b - a;
    const float len = d.Length();
    if (len <= 0.0f) continue;
    const Vec2 n{-d.y / len * half, d.x / len * half};
    pieces.push_back(Oriented({a + n, b + n, b - n, a - n}));
  }
  for (const Vec2 p : line) pieces.push_back(Oriented(Ellipse(p, half, half)));  // round joins
  return pieces;
}

bool ReadPoints(const json& value, Contour& out) {
  if (!value.is_array()) return false;
  for (const json& p : value) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) return false;
    out.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return out.size() >= 2;
}

bool ReadNumbers(const json& value, std::size_t count, std::vector<float>& out) {
  if (!value.is_array() || value.size() != count) return false;
  for (const json& v : value) {
    if (!v.is_number()) return false;
    out.push_back(v.get<float>());
  }
  return true;
}

// The shape's outline before painting; empty when its geometry is malformed.
std::vector<Contour> Geometry(const json& s) {
  std::vector<float> n;
  Contour points;
  if (s.contains("polygon") && ReadPoints(s["polygon"], points) && points.size() >= 3)
    return {points};
  if (s.contains("circle") && ReadNumbers(s["circle"], 3, n))
    return {Ellipse({n[0], n[1]}, n[2], n[2])};
  if (s.contains("ellipse") && ReadNumbers(s["ellipse"], 4, n))
    return {Ellipse({n[0], n[1]}, n[2], n[3])};
  if (s.contains("rect") && ReadNumbers(s["rect"], 4, n))
    return {RoundedRect(n[0], n[1], n[2], n[3], s.value("radius", 0.0f))};
  if (s.contains("polyline") && ReadPoints(s["polyline"], points)) return {points};
  return {};
}

std::optional<VectorArt::Shape> ParseShape(const json& s, const Palette& palette) {
  if (!s.is_object()) return std::nullopt;
  const bool stroked = s.contains("stroke");
  const json paint = stroked ? s["stroke"] : s.value("fill", json());
  if (!paint.is_string()) return std::nullopt;
  const std::optional<Color> color = VectorArt::ParseColor(paint.get<std::string>(), palette);
  std::vector<Contour> outline = Geometry(s);
  if (!color || outline.empty()) return std::nullopt;
  VectorArt::Shape shape{{}, *color};
  shape.color.a *= Clamp01(s.value("opacity", 1.0f));
  if (stroked) {
    const bool closed = s.value("closed", false) || !s.contains("polyline");
    shape.contours = Stroke(outline.front(), closed, s.value("width", 1.0f));
  } else {
    shape.contours = std::move(outline);
  }
  return shape;
}

struct Crossing {
  float x;
  int winding;
};

// Adds the coverage of the span [x0, x1) of one sub-scanline to a row.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
  const int w = int(row.size());
  x0 = std::clamp(x0, 0.0f, float(w));
  x1 = std::clamp(x1, 0.0f, float(w));
  if (x1 <= x0) return;
  const int first = int(x0);
  const int last = std::min(int(x1), w - 1);
  if (first == last) {
    row[std::size_t(first)] += (x1 - x0) * weight;
    return;
  }
  row[std::size_t(first)] += (float(first + 1) - x0) * weight;
  for (int i = first + 1; i < last; ++i) row[std::size_t(i)] += weight;
  row[std::size_t(last)] += (x1 - float(last)) * weight;
}

void CoverSubScanline(const std::vector<Contour>& contours, float y, std::vector<float>& row,
                      std::vector<Crossing>& crossings) {
  crossings.clear();
  for (const Contour& c : contours)
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Vec2 a = c[i];
      const Vec2 b = c[(i + 1) % c.size()];
      if ((a.y <= y) == (b.y <= y)) continue;
      const float t = (y - a.y) / (b.y - a.y);
      crossings.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
    }
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    winding += crossings[i].winding;
    if (winding != 0) AddSpan(row, crossings[i].x, crossings[i + 1].x, 1.0f / kSubScanlines);
  }
}

void Composite(Rgba8& dst, Color src, float coverage) {
  const float a = Clamp01(src.a * coverage);
  if (a <= 0.0f) return;
  const float da = float(dst.a) / 255.0f;
  const float outA = a + da * (1.0f - a);
  auto channel = [&](std::uint8_t d, float s) {
    const float v = (s * a + float(d) / 255.0f * da * (1.0f - a)) / outA;
    return std::uint8_t(Clamp01(v) * 255.0f + 0.5f);
  };
  dst = {channel(dst.r, src.r), channel(dst.g, src.g), channel(dst.b, src.b),
         std::uint8_t(outA * 255.0f + 0.5f)};
}

}  // namespace

std::vector<float> RasterizeCoverage(const std::vector<Contour>& contours, int w, int h) {
  std::vector<float> coverage(std::size_t(w) * std::size_t(h), 0.0f);
  std::vector<float> row(std::size_t(w), 0.0f);
  std::vector<Crossing> crossings;
  for (int y = 0; y < h; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    for (int s = 0; s < kSubScanlines; ++s)
      CoverSubScanline(contours, float(y) + (float(s) + 0.5f) / kSubScanlines, row, crossings);
    for (int x = 0; x < w; ++x)
      coverage[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
          std::min(row[std::size_t(x)], 1.0f);
  }
  return coverage;
}

std::optional<Color> VectorArt::ParseColor(const std::string& text, const Palette& palette) {
  if (const auto named = palette.find(text); named != palette.end()) return named->second;
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  Color c;
  float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string byte = text.substr(1 + i * 2, 2);
    if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    *channels[i] = float(std::stoi(byte, nullptr, 16)) / 255.0f;
  }
  return c;
}

std::optional<VectorArt> VectorArt::Parse(const std::string& text, const Palette& palette,
                                          const std::string& what) {
  const json doc = json::parse(text, nullptr, false);
  std::vector<float> size;
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("size") ||
      !ReadNumbers(doc["size"], 2, size) || size[0] <= 0.0f || size[1] <= 0.0f ||
      !doc.value("shapes", json()).is_array()) {
    Log::Error("Vector art " + what + " is malformed: it needs a size and a shape list");
    return std::nullopt;
  }
  VectorArt art;
  art.size = {size[0], size[1]};
  art.scale = std::clamp(doc.value("scale", 1.0f), 0.125f, 16.0f);
  for (const json& s : doc["shapes"]) {
    if (std::optional<Shape> shape = ParseShape(s, palette)) {
      art.shapes.push_back(std::move(*shape));
    } else {
      Log::Warning("Vector art " + what + ": skipped a shape without a valid paint or geometry");
    }
  }
  return art;
}

Image VectorArt::Rasterize() const {
  const int w = std::max(1, int(std::lround(size.x * scale)));
  const int h = std::max(1, int(std::lround(size.y * scale)));
  Image image(w, h);
  for (const Shape& shape : shapes) {
    std::vector<Contour> scaled = shape.contours;
    for (Contour& c : scaled)
      for (Vec2& p : c) p = p * scale;
    const std::vector<float> coverage = RasterizeCoverage(scaled, w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        Composite(image.At(x, y), shape.color,
                  coverage[std::size_t(y) * std::size_t(w) + std::size_t(x)]);
  }
  return image;
}

}  // namespace quobble
