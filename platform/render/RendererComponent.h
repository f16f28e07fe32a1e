#pragma once
// What every drawing component shares: its place in the drawing order. Items
// draw far to near by their object's z; at the same z, lower sortingOrder first.

#include "platform/Component.h"

namespace quobble {

class RendererComponent : public Component {
 public:
  int sortingOrder = 0;  // within the same z, higher draws later
};

}  // namespace quobble
