#include "ui/TextColorLogic.h"

#include "platform/ui/UIText.h"

namespace quobble {

UIText* TextColorLogic::myText() const { return GetComponent<UIText>(); }

UIGraphic* TextColorLogic::FindGraphic() const { return myText(); }

}  // namespace quobble
