#include "platform/ui/UIImage.h"

#include <algorithm>

#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace quobble {
namespace {

Rgba8 Tint(Color c) {
  c.a = Clamp01(c.a);
  return Image::ToRgba8(c);
}

// The colour its material adds to the picture ("_AdditiveColor": rgb, scaled
// by a), none without one.
Rgba8 Additive(const Material* material) {
  constexpr const char* kName = "_AdditiveColor";
  if (!material || !material->HasColor(kName)) return {};
  Color c = material->GetColor(kName);
  c = {Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)};
  return Image::ToRgba8(c);
}

}  // namespace

void UIImage::Emit(UIDrawContext& context) const {
  const RectTransform* rt = Rect();
  if (!rt) return;
  const SpriteRegion& region = context.atlas.Get(sprite);
  const Rgba8 c = Tint(color);
  const Rgba8 add = Additive(material);
  UIRect r = rt->rect;
  if (preserveAspect && region.pixelWidth > 0 && region.pixelHeight > 0) {
    const Vec2 size = r.Size();
    const float aspect = float(region.pixelWidth) / float(region.pixelHeight);
    const Vec2 fit =
        size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    const Vec2 centre = r.Center();
    r = {centre - fit * 0.5f, centre + fit * 0.5f};
  }
  // Columns and rows of the nine slices: x and u, y and v (v down from the top).
  const float du =
      region.pixelWidth > 0 ? (region.uvMax.x - region.uvMin.x) / float(region.pixelWidth) : 0.0f;
  const float dv =
      region.pixelHeight > 0 ? (region.uvMax.y - region.uvMin.y) / float(region.pixelHeight) : 0.0f;
  const bool sliced = Sliced();
  const float w = r.Size().x, h = r.Size().y;
  // Borders shrink together when the rectangle is smaller than both of them.
  const float fit = std::min({1.0f, w / std::max(1e-3f, (borderLeft + borderRight) * borderScale),
                              h / std::max(1e-3f, (borderBottom + borderTop) * borderScale)});
  const float k = borderScale * fit;
  const float xs[4] = {r.min.x, r.min.x + borderLeft * k, r.max.x - borderRight * k, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + borderBottom * k, r.max.y - borderTop * k, r.max.y};
  const float us[4] = {region.uvMin.x, region.uvMin.x + borderLeft * du,
                       region.uvMax.x - borderRight * du, region.uvMax.x};
  const float vs[4] = {region.uvMax.y, region.uvMax.y - borderBottom * dv,
                       region.uvMin.y + borderTop * dv, region.uvMin.y};
  const int cells = sliced ? 3 : 1;
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      const int i0 = sliced ? i : 0, i1 = sliced ? i + 1 : 3;
      const int j0 = sliced ? j : 0, j1 = sliced ? j + 1 : 3;
      if (xs[i1] <= xs[i0] || ys[j1] <= ys[j0]) continue;
      const DrawVertex quad[4] = {{rt->toScreen.Apply({xs[i0], ys[j0]}), {us[i0], vs[j0]}, c, add},
                                  {rt->toScreen.Apply({xs[i1], ys[j0]}), {us[i1], vs[j0]}, c, add},
                                  {rt->toScreen.Apply({xs[i1], ys[j1]}), {us[i1], vs[j1]}, c, add},
                                  {rt->toScreen.Apply({xs[i0], ys[j1]}), {us[i0], vs[j1]}, c, add}};
      context.Quad(kAtlasTexture, quad, invertedMask);
    }
}

}  // namespace quobble
