/*
 * Turns a JSON description of flat coloured shapes into pixels. Parse checks the document and
 * reduces each shape, filled or stroked, to closed contours and one colour; a refused value throws
 * BadArt, which ends in Parse as a log line and no picture. RasterizeInto then paints the shapes
 * in list order, taking each one's coverage from RasterizeCoverage and blending it over what is
 * there with Composite. Filling follows the non-zero winding rule, so the overlapping pieces of a
 * stroke must all turn the same way. Size, shape count and painted area are capped during parsing,
 * before a pixel is painted.
 */
#include "platform/render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"
#include "platform/Log.h"

namespace quobble {
namespace {

using json = nlohmann::json;
using Contour = VectorArt::Contour;

constexpr int kSubScanlines = 4;  // samples per pixel along y
// Also used for the round joins of strokes, so a long polyline costs this many edges per point.
constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;  // per rounded corner

// Shoelace sum; the index wraps, so the last point joins the first. Oriented needs only the sign,
// which tells the turning direction.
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

// The points lie on the curve and the sides cut inside it: with 48 segments a circle of radius 100
// is at most about 0.21 too small.
Contour Ellipse(Vec2 centre, float rx, float ry) {
  Contour c;
  for (int i = 0; i < kCircleSegments; ++i) {
    const float a = 2.0f * kPi * float(i) / float(kCircleSegments);
    c.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return c;
}

Contour RoundedRect(float x, float y, float w, float h, float radius) {
  // Half the shorter side is the most a corner can take before arcs overlap: a 10 × 4 rect with
  // radius 5 gets 2.
  const float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
  if (r <= 0.0f) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  Contour c;
  const Vec2 centres[4] = {
      {x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kCornerSegments; ++i) {
      // Corner 0 sweeps from -90° to 0° and each later one starts at the angle where the last
      // ended, so the centres above must stay in this order for the outline not to cross itself.
      const float a = kPi * 0.5f * (float(corner - 1) + float(i) / float(kCornerSegments));
      c.push_back({centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)});
    }
  return c;
}

// Builds a stroke from one rectangle per segment and one disc per point, without merging them: a
// closed triangle gives three of each. The discs also round the ends of an open line.
std::vector<Contour> Stroke(const Contour& line, bool closed, float width) {
  std::vector<Contour> pieces;
  const float half = width * 0.5f;
  const std::size_t segments = closed ? line.size() : line.size() - 1;
  for (std::size_t i = 0; i < segments && line.size() > 1; ++i) {
    const Vec2 a = line[i];
    const Vec2 b = line[(i + 1) % line.size()];
    const Vec2 d = b - a;
    const float len = d.Length();
    // Repeated points have no direction to offset along, and would divide by zero below; their
    // discs still cover the spot.
    if (len <= 0.0f) continue;
    // The segment's normal, half the width long. From (0, 0) to (10, 0) with width 2 it is (0, 1),
    // and the rectangle's signed area is -20, so Oriented reverses it to turn like the discs.
    const Vec2 n{-d.y / len * half, d.x / len * half};
    pieces.push_back(Oriented({a + n, b + n, b - n, a - n}));
  }
  for (const Vec2 p : line) pieces.push_back(Oriented(Ellipse(p, half, half)));  // round joins
  return pieces;
}

// Thrown inside this file only, to refuse a picture with a message.
struct BadArt {
  std::string what;
};

float Number(const json& j, const std::string& where, double min, double max) {
  if (!j.is_number()) throw BadArt{where + " is not a number"};
  const double value = j.get<double>();  // as a double: beyond the float range is refused
  // Both limits are allowed. Written as a negated test so that NaN would be refused too.
  if (!(value >= min && value <= max))
    throw BadArt{where + " is " + j.dump() + ", outside " + json(min).dump() + ".." +
                 json(max).dump()};
  return static_cast<float>(value);
}

float Coordinate(const json& j, const std::string& where) {
  return Number(j, where, -VectorArt::kMaxCoordinate, VectorArt::kMaxCoordinate);
}

float Length(const json& j, const std::string& where) {
  return Number(j, where, 0.0, VectorArt::kMaxCoordinate);
}

Contour Points(const json& value, const std::string& where, std::size_t minimum) {
  if (!value.is_array()) throw BadArt{where + " is not a list of points"};
  // The count is checked before memory is reserved, so an oversized list is refused without
  // copying it.
  if (value.size() < minimum || value.size() > VectorArt::kMaxPoints)
    throw BadArt{where + " needs " + std::to_string(minimum) + ".." +
                 std::to_string(VectorArt::kMaxPoints) + " points"};
  Contour out;
  out.reserve(value.size());
  for (const json& p : value) {
    if (!p.is_array() || p.size() != 2) throw BadArt{where + " has a point that is not [x, y]"};
    out.push_back({Coordinate(p[0], where), Coordinate(p[1], where)});
  }
  return out;
}

// Checks the list's length only; the callers check each element through Number. The result refers
// into the caller's document and is valid as long as that is.
const json& Numbers(const json& value, std::size_t count, const std::string& where) {
  if (!value.is_array() || value.size() != count)
    throw BadArt{where + " is not a list of " + std::to_string(count) + " numbers"};
  return value;
}

// The shape's outline before painting.
std::vector<Contour> Geometry(const json& s) {
  // The first key found decides, in this order: a shape with both "polygon" and "circle" is a
  // polygon. Each branch returns exactly one contour, which ParseShape relies on when it strokes
  // outline.front().
  if (s.contains("polygon")) return {Points(s["polygon"], "polygon", 3)};
  if (s.contains("circle")) {
    const json& n = Numbers(s["circle"], 3, "circle");
    const float r = Length(n[2], "circle radius");
    return {Ellipse({Coordinate(n[0], "circle"), Coordinate(n[1], "circle")}, r, r)};
  }
  if (s.contains("ellipse")) {
    const json& n = Numbers(s["ellipse"], 4, "ellipse");
    return {Ellipse({Coordinate(n[0], "ellipse"), Coordinate(n[1], "ellipse")},
                    Length(n[2], "ellipse radius"), Length(n[3], "ellipse radius"))};
  }
  if (s.contains("rect")) {
    const json& n = Numbers(s["rect"], 4, "rect");
    const float radius = s.contains("radius") ? Length(s["radius"], "radius") : 0.0f;
    return {RoundedRect(Coordinate(n[0], "rect"), Coordinate(n[1], "rect"), Length(n[2], "rect"),
                        Length(n[3], "rect"), radius)};
  }
  if (s.contains("polyline")) return {Points(s["polyline"], "polyline", 2)};
  throw BadArt{"no polygon, circle, ellipse, rect or polyline"};
}

// A missing key means false, but a value of another type refuses the picture. The contains test
// has to come first, because indexing a const json object with an absent key is undefined.
bool Flag(const json& s, const char* key) {
  if (!s.contains(key)) return false;
  if (!s[key].is_boolean()) throw BadArt{std::string(key) + " is not true/false"};
  return s[key].get<bool>();
}

VectorArt::Shape ParseShape(const json& s, const Palette& palette) {
  if (!s.is_object()) throw BadArt{"not an object"};
  const bool stroked = s.contains("stroke");
  if (!stroked && !s.contains("fill")) throw BadArt{"no fill or stroke"};
  // A shape with both keys is only stroked; its fill is not read.
  const json& paint = stroked ? s["stroke"] : s["fill"];
  if (!paint.is_string()) throw BadArt{"its paint is not a colour text"};
  const std::optional<Color> color = VectorArt::ParseColor(paint.get<std::string>(), palette);
  if (!color)
    throw BadArt{"colour " + paint.dump() +
                 " is neither #rrggbb nor a name of the palette (Art/palette.json)"};
  std::vector<Contour> outline = Geometry(s);
  VectorArt::Shape shape{{}, *color};
  // Multiplies the colour's own alpha instead of replacing it: alpha 0.5 with opacity 0.5 gives
  // 0.25.
  if (s.contains("opacity")) shape.color.a *= Number(s["opacity"], "opacity", 0.0, 1.0);
  if (stroked) {
    // Only a polyline can be left open; the outlines of the other kinds are always stroked all the
    // way round.
    const bool closed = Flag(s, "closed") || !s.contains("polyline");
    const float width =
        s.contains("width") ? Number(s["width"], "width", 0.0, VectorArt::kMaxCoordinate) : 1.0f;
    shape.contours = Stroke(outline.front(), closed, width);
  } else {
    shape.contours = std::move(outline);
  }
  return shape;
}

// Pixels of the raster the shape's bounding box covers.
double CoveredPixels(const VectorArt::Shape& shape, float scale, Vec2 size) {
  // Starts as an inverted box, so a shape without points ends with negative extents, which count
  // as zero below.
  float x0 = size.x, y0 = size.y, x1 = 0.0f, y1 = 0.0f;
  for (const Contour& c : shape.contours)
    for (const Vec2 p : c) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  // Only the part inside the picture counts: x from -10 to 5 and y from 0 to 4, in a 20 × 20
  // picture at scale 2, gives 5 * 4 * 2 * 2 = 80 pixels.
  const double w = std::clamp(x1, 0.0f, size.x) - std::clamp(x0, 0.0f, size.x);
  const double h = std::clamp(y1, 0.0f, size.y) - std::clamp(y0, 0.0f, size.y);
  return std::max(0.0, w) * std::max(0.0, h) * double(scale) * double(scale);
}

VectorArt Picture(const json& doc, const Palette& palette) {
  if (!doc.is_object()) throw BadArt{"it is not a JSON object"};
  if (!doc.contains("size")) throw BadArt{"it has no size"};
  const json& size = Numbers(doc["size"], 2, "size");
  VectorArt art;
  art.size = {Number(size[0], "size", VectorArt::kMinSize, VectorArt::kMaxCoordinate),
              Number(size[1], "size", VectorArt::kMinSize, VectorArt::kMaxCoordinate)};
  if (doc.contains("scale"))
    art.scale = Number(doc["scale"], "scale", VectorArt::kMinScale, VectorArt::kMaxScale);
  // Tested before the shapes are read, since their painted area is measured with this size and
  // scale.
  if (std::max(art.size.x, art.size.y) * art.scale > float(VectorArt::kMaxPixels))
    throw BadArt{"it is larger than " + std::to_string(VectorArt::kMaxPixels) + " pixels a side"};
  if (!doc.contains("shapes") || !doc["shapes"].is_array()) throw BadArt{"it has no shape list"};
  const json& shapes = doc["shapes"];
  if (shapes.size() > VectorArt::kMaxShapes)
    throw BadArt{"it has more than " + std::to_string(VectorArt::kMaxShapes) + " shapes"};
  double covered = 0.0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    try {
      art.shapes.push_back(ParseShape(shapes[i], palette));
    } catch (const BadArt& bad) {
      // Thrown again with the shape's index, so the log line tells which entry of the list to look
      // at.
      throw BadArt{"shape " + std::to_string(i) + ": " + bad.what};
    }
    // Overlapping shapes are each counted in full, because each is rasterized and blended
    // separately.
    covered += CoveredPixels(art.shapes.back(), art.scale, art.size);
  }
  if (covered > VectorArt::kMaxPaintedPixels)
    throw BadArt{"its shapes paint more than " + std::to_string(VectorArt::kMaxPaintedPixels) +
                 " pixels"};
  return art;
}

// Where an edge meets a sub-scanline; winding is +1 for an edge running towards larger y and -1
// for the opposite.
struct Crossing {
  float x;
  int winding;
};

// One side of a contour that is not horizontal, with its ends as the contour
// gives them (the crossing is computed from them in that order).
struct Edge {
  Vec2 a, b;
  float yMin, yMax;
};

// Adds the coverage of the span [x0, x1) of one sub-scanline to a row.
void AddSpan(std::vector<float>& row, float x0, float x1, float weight) {
  const int w = int(row.size());
  x0 = std::clamp(x0, 0.0f, float(w));
  x1 = std::clamp(x1, 0.0f, float(w));
  if (!(x1 > x0)) return;  // also for NaN, which clamping keeps
  const int first = int(x0);
  // A span reaching the right border has x1 equal to w, which would index one past the row.
  const int last = std::min(int(x1), w - 1);
  if (first == last) {
    row[std::size_t(first)] += (x1 - x0) * weight;
    return;
  }
  row[std::size_t(first)] += (float(first + 1) - x0) * weight;
  for (int i = first + 1; i < last; ++i) row[std::size_t(i)] += weight;
  row[std::size_t(last)] += (x1 - float(last)) * weight;
}

// The contours' edges, by their top end (the order sub-scanlines reach them).
std::vector<Edge> SortedEdges(const std::vector<Contour>& contours) {
  std::vector<Edge> edges;
  for (const Contour& c : contours)
    for (std::size_t i = 0; i < c.size(); ++i) {
      const Vec2 a = c[i];
      const Vec2 b = c[(i + 1) % c.size()];
      // Horizontal sides never satisfy yMin <= y < yMax, and would divide by zero when the
      // crossing is computed.
      if (a.y != b.y) edges.push_back({a, b, std::min(a.y, b.y), std::max(a.y, b.y)});
    }
  std::sort(edges.begin(), edges.end(),
            [](const Edge& l, const Edge& r) { return l.yMin < r.yMin; });
  return edges;
}

// Covers one sub-scanline at `y` with the edges that cross it: `active` holds
// the edges that start at or above the ones before, gains those of `edges`
// from `next` on that start at or above `y` and loses those that end at or
// above it, so each sub-scanline visits only the edges it crosses. An edge
// crosses at y when yMin <= y < yMax.
void CoverSubScanline(const std::vector<Edge>& edges, std::size_t& next,
                      std::vector<const Edge*>& active, float y, std::vector<float>& row,
                      std::vector<Crossing>& crossings) {
  while (next < edges.size() && edges[next].yMin <= y) active.push_back(&edges[next++]);
  // An edge ending exactly at y goes, while one starting there was added above, so a corner where
  // the contour passes through y counts once, not twice.
  active.erase(
      std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return !(e->yMax > y); }),
      active.end());
  crossings.clear();
  for (const Edge* e : active) {
    // The division is defined because SortedEdges keeps no edge with equal end heights.
    const float t = (y - e->a.y) / (e->b.y - e->a.y);
    crossings.push_back({e->a.x + t * (e->b.x - e->a.x), e->b.y > e->a.y ? 1 : -1});
  }
  // Crossings at the same x bound empty spans, so their order among
  // themselves changes nothing.
  std::sort(crossings.begin(), crossings.end(),
            [](const Crossing& l, const Crossing& r) { return l.x < r.x; });
  int winding = 0;
  for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
    // Non-zero rule: crossings at 1 and 3 with +1, then 5 and 8 with -1, give windings 1, 2, 1, so
    // 1..8 is covered once although two pieces overlap in 3..5.
    winding += crossings[i].winding;
    if (winding != 0) AddSpan(row, crossings[i].x, crossings[i + 1].x, 1.0f / kSubScanlines);
  }
}

// Blends src over dst with alpha not multiplied into the channels. White at half coverage over
// opaque black gives a = 0.5, outA = 1 and a channel of 0.5, stored as 128.
void Composite(Rgba8& dst, Color src, float coverage) {
  const float a = Clamp01(src.a * coverage);
  // Besides saving work, this keeps outA above zero for the division below.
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

// Returns w × h values from 0 to 1, row by row from the top, for contours already in pixel
// coordinates. Along x a span's cover is computed exactly; along y it is sampled.
std::vector<float> RasterizeCoverage(const std::vector<Contour>& contours, int w, int h) {
  std::vector<float> coverage(std::size_t(w) * std::size_t(h), 0.0f);
  std::vector<float> row(std::size_t(w), 0.0f);
  std::vector<Crossing> crossings;
  const std::vector<Edge> edges = SortedEdges(contours);
  // Holds pointers into edges, which therefore must not change during the loop. This list and next
  // carry over from one sub-scanline to the next, so the heights have to be visited in rising
  // order.
  std::vector<const Edge*> active;
  std::size_t next = 0;
  for (int y = 0; y < h; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    // Samples sit in the middle of each quarter: row 0 is sampled at 0.125, 0.375, 0.625 and
    // 0.875.
    for (int s = 0; s < kSubScanlines; ++s)
      CoverSubScanline(edges, next, active, float(y) + (float(s) + 0.5f) / kSubScanlines, row,
                       crossings);
    for (int x = 0; x < w; ++x)
      coverage[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
          std::min(row[std::size_t(x)], 1.0f);
  }
  return coverage;
}

std::optional<Color> VectorArt::ParseColor(const std::string& text, const Palette& palette) {
  // Palette names are tried first, so an entry whose name looks like a hex colour wins over the
  // colour itself.
  if (const auto named = palette.find(text); named != palette.end()) return named->second;
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  Color c;
  float* channels[4] = {&c.r, &c.g, &c.b, &c.a};
  // Seven characters fill r, g and b and leave alpha at Color's default; nine fill alpha too.
  // "#ff8000" gives 1, 128/255 and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const std::string byte = text.substr(1 + i * 2, 2);
    // std::stoi alone would accept a sign or a leading space, and throws when it finds no digit.
    if (byte.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
    *channels[i] = float(std::stoi(byte, nullptr, 16)) / 255.0f;
  }
  return c;
}

std::optional<VectorArt> VectorArt::Parse(const std::string& text, const Palette& palette,
                                          const std::string& what) {
  std::string error;
  // A text that does not parse skips Picture, and the message left in error goes to the same
  // warning as a refused picture.
  const std::optional<json> doc = JsonText::Parse(text, kMaxDepth, error);
  try {
    if (doc) return Picture(*doc, palette);
  } catch (const BadArt& bad) {
    error = bad.what;
  }
  Log::Warning("Vector art " + what + " skipped: " + error);
  return std::nullopt;
}

// Rounds to the nearest pixel, so 15.6 becomes 16, and never gives less than one pixel a side.
// RasterizeInto uses the same result, so a target sized by it fits.
VectorArt::PixelSize VectorArt::Pixels() const {
  return {std::max(1, int(std::lround(size.x * scale))),
          std::max(1, int(std::lround(size.y * scale)))};
}

Image VectorArt::Rasterize() const {
  const PixelSize pixels = Pixels();
  Image image(pixels.width, pixels.height);
  RasterizeInto(image, 0, 0);
  return image;
}

// Writes only within the Pixels() rectangle whose top left is (left, top), for which the target
// must have room. What is already there shows through uncovered and translucent parts.
void VectorArt::RasterizeInto(Image& target, int left, int top) const {
  const PixelSize pixels = Pixels();
  const int w = pixels.width, h = pixels.height;
  for (const Shape& shape : shapes) {
    // Only the shape's bounding box (in pixels, within the raster) is covered
    // and painted, so a picture costs what its shapes cover.
    float minX = float(w), minY = float(h), maxX = 0.0f, maxY = 0.0f;
    for (const Contour& c : shape.contours)
      for (const Vec2 p : c) {
        minX = std::min(minX, p.x * scale);
        minY = std::min(minY, p.y * scale);
        maxX = std::max(maxX, p.x * scale);
        maxY = std::max(maxY, p.y * scale);
      }
    // Limited to the raster while still a float, since converting one beyond the range of int is
    // undefined. Rounding outwards keeps partly covered border pixels: 2.3 to 5.6 becomes columns
    // 2 up to, not including, 6.
    const int x0 = std::clamp(int(std::floor(std::max(minX, 0.0f))), 0, w);
    const int y0 = std::clamp(int(std::floor(std::max(minY, 0.0f))), 0, h);
    const int x1 = std::clamp(int(std::ceil(std::min(maxX, float(w)))), 0, w);
    const int y1 = std::clamp(int(std::ceil(std::min(maxY, float(h)))), 0, h);
    // Shapes wholly outside the raster, or without points, end here.
    if (x1 <= x0 || y1 <= y0) continue;
    // A copy in pixels relative to the box, so the coverage buffer needs only the box's size. The
    // shift is by whole pixels, which keeps positions within a pixel: 2.3 becomes 0.3 when x0 is
    // 2.
    std::vector<Contour> local = shape.contours;
    for (Contour& c : local)
      for (Vec2& p : c) p = p * scale - Vec2{float(x0), float(y0)};
    const int bw = x1 - x0;
    const std::vector<float> coverage = RasterizeCoverage(local, bw, y1 - y0);
    // A fully covered pixel of an opaque colour is that colour, whatever lay
    // below: Composite's own result for it, without its arithmetic.
    const Rgba8 solid = Image::ToRgba8({shape.color.r, shape.color.g, shape.color.b, 1.0f});
    const bool opaque = Clamp01(shape.color.a) == 1.0f;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const float c = coverage[std::size_t(y - y0) * std::size_t(bw) + std::size_t(x - x0)];
        Rgba8& dst = target.At(left + x, top + y);
        // Comparing with exactly 1 works for inner pixels, as their four sub-scanlines add 0.25
        // each, which a float sums without error.
        if (opaque && c == 1.0f)
          dst = solid;
        else
          Composite(dst, shape.color, c);
      }
  }
}

}  // namespace quobble
