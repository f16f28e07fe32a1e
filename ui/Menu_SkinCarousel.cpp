#include "ui/Menu_SkinCarousel.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPool.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "skins/SkinManager.h"
#include "ui/Menu_SkinSelectButton.h"
#include "ui/UIManager.h"

namespace quobble {

Menu_SkinCarousel* Menu_SkinCarousel::Current() {
  const UIManager* ui = UIManager::Instance();
  return ui ? ui->skinCarousel : nullptr;
}

void Menu_SkinCarousel::Build(const ObjectTemplate* buttonTemplate) {
  const SkinManager* skins = SkinManager::Instance();
  ObjectPool* pool = ObjectPool::Instance();
  if (!buttons.empty() || !skins || !pool || !content) return;
  for (const SkinData& record : skins->skinDataList) {
    SceneObject* object = pool->Spawn(buttonTemplate, Vec3{}, &content->GetTransform());
    Menu_SkinSelectButton* button =
        object ? object->GetComponent<Menu_SkinSelectButton>() : nullptr;
    if (!button) continue;
    button->SetButton(record);
    buttons.push_back(button);
  }
  Place();
}

void Menu_SkinCarousel::RefreshButtons() {
  for (Menu_SkinSelectButton* button : buttons) button->RefreshButton();
}

Menu_SkinSelectButton* Menu_SkinCarousel::Button(std::size_t index) const {
  return index < buttons.size() ? buttons[index] : nullptr;
}

float Menu_SkinCarousel::Columns() const {
  return std::ceil(float(buttons.size()) / float(std::max(rows, 1)));
}

// Cells share the container's height; their width keeps the cell's aspect,
// so a container narrower than the rows scrolls.
float Menu_SkinCarousel::CellWidth() const {
  const RectTransform* viewport = GetComponent<RectTransform>();
  const float height = viewport ? viewport->rect.Size().y : 0.0f;
  return height / float(std::max(rows, 1)) * cellAspect;
}

float Menu_SkinCarousel::MaxScroll() const {
  const RectTransform* viewport = GetComponent<RectTransform>();
  const float width = viewport ? viewport->rect.Size().x : 0.0f;
  return std::max(0.0f, Columns() * CellWidth() - width);
}

void Menu_SkinCarousel::SetScroll(float value) {
  scroll = std::clamp(value, 0.0f, MaxScroll());
  if (content) content->SetAnchoredPosition({-scroll, 0.0f});
}

// Row-major in catalogue order from the top left; the strip is centred when it fits.
void Menu_SkinCarousel::Place() {
  const RectTransform* viewport = GetComponent<RectTransform>();
  if (!viewport || !viewport->laidOut) return;
  const float cellW = CellWidth();
  const float cellH = viewport->rect.Size().y / float(std::max(rows, 1));
  const int columns = int(Columns());
  const float stripWidth = float(columns) * cellW;
  const float left = -std::min(stripWidth, viewport->rect.Size().x) * 0.5f;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    RectTransform* rt = buttons[i]->GetComponent<RectTransform>();
    if (!rt) continue;
    const float column = float(int(i) % columns);
    const float row = float(int(i) / columns);
    rt->Anchor({0.5f, 1.0f}, {cellW - spacing, cellH - spacing},
               {left + (column + 0.5f) * cellW, -(row + 0.5f) * cellH});
    rt->pivot = {0.5f, 0.5f};
  }
}

float Menu_SkinCarousel::PixelsPerUnit() const {
  const RectTransform* viewport = GetComponent<RectTransform>();
  if (!viewport || viewport->rect.Size().x <= 0.0f) return 1.0f;
  return viewport->ScreenBounds().Size().x / viewport->rect.Size().x;
}

void Menu_SkinCarousel::Update() {
  const UIManager* ui = UIManager::Instance();
  Place();  // follows the container's size, which the screen may change
  if (!ui || !ui->InSkinPanel()) {
    pointerId = -1;
    dragging = false;
    velocity = 0.0f;
    return;
  }
  const float dt = GetTime().unscaledDeltaTime;
  FollowPointer(dt);
  ReadKeysAndWheel();
  if (pointerId < 0 && velocity != 0.0f) {
    SetScroll(scroll + velocity * dt);
    velocity *= std::pow(decelerationRate, dt);
    if (std::fabs(velocity) < 1.0f || scroll <= 0.0f || scroll >= MaxScroll()) velocity = 0.0f;
  }
  SetScroll(scroll);
}

void Menu_SkinCarousel::FollowPointer(float dt) {
  const RectTransform* viewport = GetComponent<RectTransform>();
  const std::vector<Pointer>& pointers = GetScene().input.Pointers();
  const Pointer* followed = nullptr;
  for (const Pointer& p : pointers)
    if (p.id == pointerId) followed = &p;
  if (pointerId >= 0 && !followed) {  // released: a drag flings on
    pointerId = -1;
    dragging = false;
    return;
  }
  if (!followed) {
    for (const Pointer& p : pointers)
      if (viewport && viewport->ScreenBounds().Contains(p.position)) followed = &p;
    if (!followed) return;
    pointerId = followed->id;
    pressX = lastX = followed->position.x;
    velocity = 0.0f;
    return;
  }
  const float x = followed->position.x;
  if (std::fabs(x - pressX) > dragThreshold) dragging = true;
  if (dragging) {
    const float moved = (lastX - x) / PixelsPerUnit();  // canvas units, left is positive
    SetScroll(scroll + moved);
    if (dt > 0.0f) velocity = moved / dt;
  }
  lastX = x;
}

void Menu_SkinCarousel::ReadKeysAndWheel() {
  const Input& input = GetScene().input;
  const bool left = input.KeyHeld(Key::Left);
  const bool right = input.KeyHeld(Key::Right);
  const float column = CellWidth();
  if (left && !leftWasHeld) SetScroll(scroll - column);
  if (right && !rightWasHeld) SetScroll(scroll + column);
  leftWasHeld = left;
  rightWasHeld = right;
  if (input.wheel != 0.0f) {
    SetScroll(scroll - input.wheel * wheelStep);
    velocity = 0.0f;
  }
}

}  // namespace quobble
