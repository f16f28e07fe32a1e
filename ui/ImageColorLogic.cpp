#include "ui/ImageColorLogic.h"

#include "platform/ui/UIImage.h"

namespace quobble {

UIImage* ImageColorLogic::myImage() const { return GetComponent<UIImage>(); }

UIGraphic* ImageColorLogic::FindGraphic() const { return myImage(); }

}  // namespace quobble
