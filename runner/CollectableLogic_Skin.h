#pragma once
// A skin pick-up that the director lays in the terrain where the next
// distance skin is earned: taking it unlocks that skin at once, announces it
// over the runner and moves the next-skin marker on. It shows the skin's own
// picture inside a halo.

#include <string>

#include "runner/CollectableLogic.h"

namespace quobble {

class SpriteRenderer;

class CollectableLogic_Skin : public CollectableLogic {
 public:
  CollectableLogic_Skin() { skinID.reserve(31); }  // a pooled pick-up takes any skin's id in play

  std::string skinID;                         // the skin this pick-up unlocks
  const ObjectTemplate* uiDisplay = nullptr;  // the announcement over the runner
  SpriteRenderer* preview = nullptr;          // draws the skin's picture, if set

  // Sets skinID and shows that skin's picture.
  void SetSkinID(const std::string& id);

 protected:
  void OnCollected() override;

 private:
  void Announce();
};

}  // namespace quobble
