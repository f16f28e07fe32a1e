#include "platform/ui/UIEventSystem.h"

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIButton.h"

namespace quobble {

UIScreen UIEventSystem::Screen() const { return UIScreen::From(GetScene().screen); }

void UIEventSystem::Layout() { Canvas::LayoutAll(GetScene(), Screen(), canvases); }

void UIEventSystem::Update() {
  Layout();
  const Input& input = GetScene().input;
  RoutePointers(input);
  RouteKeys(input);
}

bool UIEventSystem::Holds(const UIButton& button, Vec2 point) const {
  const RectTransform* rt = button.GetComponent<RectTransform>();
  if (!rt || !rt->laidOut) return false;
  return rt->rect.Contains(rt->toScreen.Inverse().Apply(point));
}

UIButton* UIEventSystem::Hit(Vec2 point) const {
  UIButton* top = nullptr;
  for (const Canvas* canvas : canvases)
    canvas->Visit([&](RectTransform& rt) {
      UIButton* b = rt.GetComponent<UIButton>();
      if (b && b->IsActiveAndEnabled() && b->interactable && Holds(*b, point)) top = b;
    });
  return top;
}

void UIEventSystem::RoutePointers(const Input& input) {
  // Releases and moves of the presses already known.
  for (std::size_t i = 0; i < presses.size();) {
    const Press& press = presses[i];
    const Pointer* now = nullptr;
    for (const Pointer& p : input.Pointers())
      if (p.id == press.pointer) now = &p;
    if (!now) {
      const Press released = press;
      presses.erase(presses.begin() + std::ptrdiff_t(i));
      Release(released, {-1.0f, -1.0f});
      continue;
    }
    if (press.button && !press.exited && !Holds(*press.button, now->position)) {
      presses[i].exited = true;
      if (press.button->IsActiveAndEnabled()) press.button->PointerExit(press.pointer);
    }
    ++i;
  }
  // New presses.
  for (const Pointer& p : input.Pointers()) {
    bool known = false;
    for (const Press& press : presses) known = known || press.pointer == p.id;
    if (known) continue;
    UIButton* button = Hit(p.position);
    presses.push_back({p.id, button, false});
    if (button)
      button->PointerDown(p.id);
    else
      onTapNothing.Raise(p.id);
  }
}

void UIEventSystem::Release(const Press& press, Vec2 /*at*/) {
  if (!press.button || !press.button->IsActiveAndEnabled()) return;
  press.button->PointerUp(press.pointer, !press.exited);
}

void UIEventSystem::RouteKeys(const Input& input) {
  for (std::size_t k = 0; k < keyWasHeld.size(); ++k) {
    const Key key = Key(k);
    const bool held = input.KeyHeld(key);
    if (held == keyWasHeld[k]) continue;
    keyWasHeld[k] = held;
    for (const Canvas* canvas : canvases)
      canvas->Visit([&](RectTransform& rt) {
        UIButton* b = rt.GetComponent<UIButton>();
        if (!b || !b->IsActiveAndEnabled() || !b->interactable) return;
        bool bound = false;
        for (Key bk : b->keys) bound = bound || bk == key;
        if (!bound) return;
        if (held)
          b->PointerDown(KeyPointer(key));
        else
          b->PointerUp(KeyPointer(key), true);
      });
  }
}

// Presses end with the event system; their buttons let go on their own.
void UIEventSystem::OnDisable() { presses.clear(); }

}  // namespace quobble
