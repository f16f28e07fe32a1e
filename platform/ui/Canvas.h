#pragma once
// The root of a tree of UI elements.
//
// A screen-space canvas covers the screen. Its units are those of the
// reference size (2436×1125): the canvas scales by the screen's width, its
// height, or a blend of the two (matchWidthOrHeight 0 = width, 1 = height, on
// a logarithmic scale), or with `expand` by whichever keeps the whole
// reference size on screen. Elements are usually placed inside a panel fitted
// to the safe area (UIAdapter).
//
// A world-space canvas lives in the scene: each of its elements sits at its
// object's world position and draws unitsPerWorld canvas units per world unit,
// seen through the main camera; the parts below an element lay out in its
// rectangle as they would on a screen canvas.
//
// A Canvas below another canvas is a switch: while it is disabled its subtree
// is neither drawn nor hit.

#include <vector>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScreen.h"

namespace quobble {

class Camera;
class Scene;

enum class CanvasMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{2436.0f, 1125.0f};

  CanvasMode renderMode = CanvasMode::ScreenSpace;
  Vec2 referenceResolution = kReferenceSize;
  float matchWidthOrHeight = 0.5f;
  bool expand = true;
  float unitsPerWorld = 100.0f;  // world-space: canvas units per world unit
  int sortOrder = 0;             // canvases of one mode draw in this order

  // Screen pixels per canvas unit (screen space).
  float ScaleFactor(const UIScreen& screen) const;
  // The canvas' own rectangle in canvas units (screen space: the whole screen).
  UIRect RootRect() const { return rootRect; }
  // The safe area in canvas units (screen space).
  UIRect SafeRect() const { return safeRect; }

  // Lays out every active element below the canvas.
  void Layout(const UIScreen& screen, const Camera* camera);
  // Visits the drawn elements depth first, parents before children, in sibling order.
  template <typename F>
  void Visit(F&& visit) const {
    for (const Transform* child : GetTransform().Children()) VisitTree(*child, visit);
  }
  // No canvas above it.
  bool IsRoot() const;

  void OnEnable() override;
  void OnDisable() override;

  // The root canvases of the scene that are live: world space first, then by sortOrder.
  static void RootCanvases(const Scene& scene, std::vector<Canvas*>& out);
  // Finds the root canvases (into `canvases`, reused) and lays each out.
  static void LayoutAll(const Scene& scene, const UIScreen& screen, std::vector<Canvas*>& canvases);

 private:
  void LayoutTree(Transform& node, const UIRect& parentRect, const UIAffine& parentToScreen,
                  bool worldSpace, const UIAffine& worldToScreen);
  template <typename F>
  static void VisitTree(const Transform& node, F& visit);
  // A subtree is drawn while its object is active and no canvas switch on it is off.
  static bool Drawn(const SceneObject& object);
  UIRect rootRect;
  UIRect safeRect;
};

template <typename F>
void Canvas::VisitTree(const Transform& node, F& visit) {
  const SceneObject& object = node.Owner();
  if (!Drawn(object)) return;
  if (RectTransform* rt = object.GetComponent<RectTransform>()) visit(*rt);
  for (const Transform* child : node.Children()) VisitTree(*child, visit);
}

}  // namespace quobble
