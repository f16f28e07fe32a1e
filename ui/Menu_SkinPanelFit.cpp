#include "ui/Menu_SkinPanelFit.h"

#include <algorithm>
#include <cmath>

#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/Menu_SkinCarousel.h"
#include "ui/UI_AnimatedBlock.h"

namespace quobble {

void Menu_SkinPanelFit::Update() {
  RectTransform* panel = GetComponent<RectTransform>();
  const Transform* parent = GetTransform().Parent();
  const RectTransform* area = parent ? parent->Owner().GetComponent<RectTransform>() : nullptr;
  if (!panel || !area || !area->laidOut) return;
  const Vec2 safe = area->rect.Size();
  Vec2 size = wideSize, position = widePosition;
  const int cards = carousel ? int(carousel->Count()) : 0;
  const bool tall = TallLayout(safe, cards, size, position);
  if (!tall) {
    size = wideSize;
    position = widePosition;
  }
  if (carousel) carousel->rows = tall ? tallRows : wideRows;
  if (container) container->anchorMax.y = tall ? 1.0f - tallHeadroom / size.y : containerShare;
  if (placed && size.x == placedSize.x && size.y == placedSize.y &&
      position.x == placedPosition.x && position.y == placedPosition.y)
    return;
  placed = true;
  placedSize = size;
  placedPosition = position;
  panel->sizeDelta = size;
  if (!block) return panel->SetAnchoredPosition(position);
  // Hidden below the bottom edge whatever the panel's height.
  block->overrideHiddenPositionMult =
      std::max(1.0f, (position.y + size.y * 0.5f) / UI_AnimatedBlock::sHeight);
  const Vec3 old = GetTransform().LocalPosition();
  block->SetVisiblePosition({position.x, position.y, old.z});
}

bool Menu_SkinPanelFit::TallLayout(Vec2 safe, int cards, Vec2& size, Vec2& position) const {
  const int rows = std::max(tallRows, 1);
  const float columns = std::max(1.0f, std::ceil(float(cards) / float(rows)));
  const float width = safe.x - 2.0f * margin;
  // Cards keep the carousel's aspect and share the container's height by
  // rows: as high as the columns need to span the container's width.
  const float aspect = carousel ? carousel->cellAspect : 4.0f / 3.0f;
  const float cellWidth = (width - 2.0f * containerInset) / columns;
  const float wanted = cellWidth / aspect * float(rows) + 2.0f * containerInset + tallHeadroom;
  const float room = safe.y * 0.5f - middleClearance - margin;
  size = {width, wanted};
  position = {0.0f, margin + size.y * 0.5f};
  return cards > 0 && wanted <= room;
}

}  // namespace quobble
