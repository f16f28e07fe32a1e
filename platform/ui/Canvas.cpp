#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"

namespace quobble {
namespace {

// The main camera's map from world units to screen pixels (y up).
UIAffine WorldToScreen(const Camera* camera, const UIScreen& screen) {
  if (!camera) return {};
  const Vec2 w{float(screen.width), float(screen.height)};
  const Vec3 o = camera->WorldToViewportPoint({0.0f, 0.0f, 0.0f});
  const Vec3 x = camera->WorldToViewportPoint({1.0f, 0.0f, 0.0f});
  const Vec3 y = camera->WorldToViewportPoint({0.0f, 1.0f, 0.0f});
  const Vec2 origin{o.x * w.x, o.y * w.y};
  return {origin, Vec2{x.x * w.x, x.y * w.y} - origin, Vec2{y.x * w.x, y.y * w.y} - origin};
}

// An object's map from local units to the world (x, y only).
UIAffine ObjectToWorld(const Transform& t) {
  const Vec2 o = t.TransformPoint({0.0f, 0.0f, 0.0f}).XY();
  return {o, t.TransformPoint({1.0f, 0.0f, 0.0f}).XY() - o,
          t.TransformPoint({0.0f, 1.0f, 0.0f}).XY() - o};
}

}  // namespace

float Canvas::ScaleFactor(const UIScreen& screen) const {
  const float sx = float(screen.width) / referenceResolution.x;
  const float sy = float(screen.height) / referenceResolution.y;
  if (expand) return std::min(sx, sy);
  const float t = Clamp01(matchWidthOrHeight);
  return std::exp(std::log(sx) * (1.0f - t) + std::log(sy) * t);
}

bool Canvas::IsRoot() const {
  for (const Transform* p = GetTransform().Parent(); p; p = p->Parent())
    if (p->Owner().GetComponent<Canvas>()) return false;
  return true;
}

void Canvas::Layout(const UIScreen& screen, const Camera* camera) {
  const UIAffine worldToScreen = WorldToScreen(camera, screen);
  UIAffine toScreen;
  if (renderMode == CanvasMode::ScreenSpace) {
    const float s = ScaleFactor(screen);
    rootRect = {{0.0f, 0.0f}, {float(screen.width) / s, float(screen.height) / s}};
    safeRect = {screen.safeArea.min / s, screen.safeArea.max / s};
    toScreen = {{0.0f, 0.0f}, {s, 0.0f}, {0.0f, s}};
  } else {
    rootRect = safeRect = {};
    toScreen = worldToScreen;
  }
  for (Transform* child : GetTransform().Children())
    LayoutTree(*child, rootRect, toScreen, renderMode == CanvasMode::WorldSpace, worldToScreen);
}

void Canvas::LayoutTree(Transform& node, const UIRect& parentRect, const UIAffine& parentToScreen,
                        bool worldSpace, const UIAffine& worldToScreen) {
  SceneObject& object = node.Owner();
  if (!object.ActiveSelf()) return;
  UIRect rect = parentRect;
  UIAffine toScreen;
  RectTransform* rt = object.GetComponent<RectTransform>();
  const Transform* parent = node.Parent();
  const bool nested = parent && parent->Owner().GetComponent<RectTransform>();
  if (worldSpace && !(rt && nested)) {
    // A world element's own world place, at unitsPerWorld canvas units per
    // world unit; its parts lay out in its rectangle as on a screen canvas.
    const float k = 1.0f / unitsPerWorld;
    const UIAffine world = ObjectToWorld(node);
    toScreen = worldToScreen.Then({world.origin, world.ex * k, world.ey * k});
    if (rt) {
      rt->LocalToParent({});
      rect = rt->rect;
    }
  } else if (rt) {
    toScreen = parentToScreen.Then(rt->LocalToParent(parentRect));
    rect = rt->rect;
  } else {
    toScreen = parentToScreen.Then({node.LocalPosition().XY(), {1.0f, 0.0f}, {0.0f, 1.0f}});
  }
  if (rt) {
    rt->toScreen = toScreen;
    rt->laidOut = true;
  }
  for (Transform* child : node.Children())
    LayoutTree(*child, rect, toScreen, worldSpace, worldToScreen);
}

bool Canvas::Drawn(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  const Canvas* nested = object.GetComponent<Canvas>();
  return !nested || nested->Enabled();
}

// The scene lists its live canvases, so finding them every frame costs
// nothing however many (pooled) objects the scene holds.
void Canvas::OnEnable() { GetScene().Track(typeid(Canvas), this); }
void Canvas::OnDisable() { GetScene().Untrack(typeid(Canvas), this); }

void Canvas::RootCanvases(const Scene& scene, std::vector<Canvas*>& out) {
  out.clear();
  for (Component* component : scene.Tracked(typeid(Canvas))) {
    auto* c = static_cast<Canvas*>(component);
    if (c->IsActiveAndEnabled() && c->IsRoot()) out.push_back(c);
  }
  // Insertion sort: stable, and unlike std::stable_sort it needs no buffer
  // (the list is a handful long and sorted again every frame).
  const auto before = [](const Canvas* a, const Canvas* b) {
    if (a->renderMode != b->renderMode) return a->renderMode == CanvasMode::WorldSpace;
    return a->sortOrder < b->sortOrder;
  };
  for (std::size_t i = 1; i < out.size(); ++i)
    for (std::size_t j = i; j > 0 && before(out[j], out[j - 1]); --j) std::swap(out[j], out[j - 1]);
}

void Canvas::LayoutAll(const Scene& scene, const UIScreen& screen, std::vector<Canvas*>& canvases) {
  RootCanvases(scene, canvases);
  const Camera* camera = Camera::Main(scene);
  for (Canvas* c : canvases) c->Layout(screen, camera);
}

}  // namespace quobble
