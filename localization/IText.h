#pragma once
// A component that shows localized texts. InitText re-applies them from the
// text database; implementers subscribe it to TextDatabase::OnLanguageChanged
// while enabled and call it once when enabled.

namespace quobble {

class IText {
 public:
  virtual ~IText() = default;
  virtual void InitText() = 0;
};

}  // namespace quobble
