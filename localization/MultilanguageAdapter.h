#pragma once
// Applies the device language's size factor to one label on its first frame,
// so that languages with longer texts still fit where English fits. The
// label's authored size is remembered on creation; the size bounds are the
// adapter's own (the label sizes itself by fontSize only).

#include "platform/Component.h"

namespace quobble {

class TextRenderer;

class MultilanguageAdapter : public Component {
 public:
  TextRenderer* myText = nullptr;  // the label; the object's own when unset
  float normalSize = 0.0f;         // world units per em, as authored
  float minSize = 0.0f;            // bounds of an automatic size, as authored
  float maxSize = 0.0f;

  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace quobble
