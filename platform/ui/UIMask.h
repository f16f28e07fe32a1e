#pragma once
// A cut-out of the element's rectangle: graphics of the same canvas marked
// invertedMask draw only outside every mask.

#include "platform/Component.h"

namespace quobble {

class UIMask : public Component {};

}  // namespace quobble
