#include "ui/Menu_PowerupTextFit.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIText.h"

namespace quobble {
namespace {

// The screen rectangle of a text's laid-out lines; false when it has none.
bool LinesOf(const UIText* text, UIRect& out) {
  return text && text->IsActiveAndEnabled() && text->BlockRect().Size().x > 0.0f &&
         text->ScreenBlock(out);
}

UIRect Union(const UIRect& a, const UIRect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

void Menu_PowerupTextFit::LateUpdate() {
  RectTransform* self = GetComponent<RectTransform>();
  if (!self || !self->laidOut || !block || !block->laidOut || !button || !button->laidOut) return;
  UIRect lines, part;
  bool any = false;
  for (const UIText* t : {name, desc})
    if (LinesOf(t, part)) {
      lines = any ? Union(lines, part) : part;
      any = true;
    }
  if (!any) return;
  // Screen pixels per canvas unit; screen y runs up.
  const float scale = std::hypot(self->toScreen.ex.x, self->toScreen.ex.y);
  if (scale <= 0.0f) return;
  const Vec2 at = self->AnchoredPosition();
  const float gap = margin * scale;
  // Where the lines would stand level with the button (anchored y of 0).
  const UIRect blockRect = block->ScreenBounds(), buttonRect = button->ScreenBounds();
  Vec2 wanted{(blockRect.max.x - buttonRect.max.x) / scale + margin, 0.0f};
  const float shiftX = (wanted.x - at.x) * scale, shiftY = (wanted.y - at.y) * scale;
  UIRect level{{lines.min.x + shiftX, lines.min.y + shiftY},
               {lines.max.x + shiftX, lines.max.y + shiftY}};
  UIRect promptLines;
  if (LinesOf(prompt, promptLines) && level.Overlaps(promptLines.Grown(gap))) {
    const float down = std::max(0.0f, level.max.y - (promptLines.min.y - gap));
    wanted.y -= down / scale;
    level.min.y -= down;
  }
  const UIRect safe = UIScreen::From(GetScene().screen).safeArea;
  const float below = safe.min.y + gap - level.min.y;
  if (below > 0.0f) wanted.y += below / scale;
  if (std::abs(wanted.x - at.x) > 0.01f || std::abs(wanted.y - at.y) > 0.01f)
    self->SetAnchoredPosition(wanted);
}

}  // namespace quobble
