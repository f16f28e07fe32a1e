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

bool UIEventSystem::Holds(const RectTransform* rt, Vec2 point) const {
  if (!rt || !rt->laidOut) return false;
  return rt->rect.Contains(rt->toScreen.Inverse().Apply(point));
}

UIButton* UIEventSystem::Hit(Vec2 point) const {
  UIButton* top = nullptr;
  for (const Canvas* canvas : canvases)
    canvas->Visit([&](RectTransform& rt) {
      UIButton* b = rt.GetComponent<UIButton>();
      if (b && b->IsActiveAndEnabled() && b->interactable && Holds(&rt, point)) top = b;
    });
  return top;
}

// Each pointer and each press is looked up by its id in a table built for the
// frame, so a frame costs time linear in the number of pointers held.
void UIEventSystem::RoutePointers(const Input& input) {
  if (input.Pointers().empty() && presses.empty()) return;
  std::unordered_map<int, const Pointer*>& now = pointersNow;
  now.clear();
  for (const Pointer& p : input.Pointers()) now[p.id] = &p;
  // Releases and moves of the presses already known, in the order they began.
  std::vector<Press>& known = previousPresses;
  known.clear();
  known.swap(presses);
  std::unordered_set<int>& pressed = pressedNow;
  pressed.clear();
  for (const Press& press : known) {
    const auto at = now.find(press.pointer);
    if (at == now.end()) {
      Release(press, {-1.0f, -1.0f});
      continue;
    }
    presses.push_back(press);
    pressed.insert(press.pointer);
    if (press.button && !press.exited && !Holds(press.rect, at->second->position)) {
      presses.back().exited = true;
      if (press.button->IsActiveAndEnabled()) press.button->PointerExit(press.pointer);
    }
  }
  // New presses.
  for (const Pointer& p : input.Pointers()) {
    if (!pressed.insert(p.id).second) continue;
    UIButton* button = Hit(p.position);
    presses.push_back(
        {p.id, button, button ? button->GetComponent<RectTransform>() : nullptr, false});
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
