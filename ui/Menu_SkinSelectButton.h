#pragma once
// One button of the skin carousel: its skin's picture and its state, owned
// and selected ("SELECTED"), owned ("SELECT"), locked behind a medal price
// (red while the medals do not reach it) or behind a total distance
// ("20,000m"). A press on an owned skin selects it; a medal skin the player
// can afford is highlighted by the first press and bought by the second (or
// by the panel's confirm button). The buttons hear of each other through two
// shared events; the highlighted button lives in the carousel.

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "skins/SkinData.h"

namespace quobble {

class UIImage;
class UIText;

class Menu_SkinSelectButton : public Component {
 public:
  // A skin was selected (its ID).
  static inline Event<const std::string&> OnSkinChanged;
  // A button was pressed (its ID), or the highlight was cleared ("").
  static inline Event<const std::string&> OnHighlighted;

  SkinData mySkinData{"", "", "", "", SkinData::UnlockCondition::none, 0};
  bool bound = false;  // SetButton has given it a record
  UIImage* skinImage = nullptr;
  UIImage* bgImage = nullptr;
  std::string spr_select = "ui_skin_select";
  std::string spr_selected = "ui_skin_selected";
  std::string spr_highlighted = "ui_skin_highlighted";
  SceneObject* reference_text = nullptr;
  UIText* text_text = nullptr;
  SceneObject* reference_currency = nullptr;
  UIText* text_currency = nullptr;
  SceneObject* reference_lock = nullptr;
  Transform* checkmarkTransform = nullptr;  // where the panel's checkmark sits while highlighted
  bool isUnlocked = false;
  bool isSelected = false;
  bool isHighlighted = false;

  void SetButton(const SkinData& skinData);
  void RefreshButton();
  void OnPressed();
  void InitText();
  // No button highlighted any more (the panel closed).
  static void clearHighlight();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void setLock(bool lock);
  void setCurrency();
  void setDistance();
  void SetSelection(bool selected);
  void SelectThisSkin();
  void SkinChanged(const std::string& ID);
  void OnHighlightChange(const std::string& ID);
  void SkinLockChanged(const std::string& ID);
  void SetHighlighted(bool on);
  bool IsCurrency() const;
  int Medals() const;
};

}  // namespace quobble
