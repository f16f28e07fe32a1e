#include "platform/ui/UIGraphic.h"

#include "platform/ui/RectTransform.h"

namespace quobble {

RectTransform* UIGraphic::Rect() const { return GetComponent<RectTransform>(); }

}  // namespace quobble
