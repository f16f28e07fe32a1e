#include "ui/UIDistanceDisplay.h"

#include <cmath>

#include "core/GameManager.h"
#include "localization/MultilanguageManager.h"
#include "localization/TextDatabase.h"
#include "platform/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "ui/ImageColorLogic.h"
#include "ui/SmoothCounterLogic.h"
#include "ui/UIManager.h"

namespace quobble {

void UIDistanceDisplay::OnCreate() { mySCL = GetComponent<SmoothCounterLogic>(); }

DistanceTextWriter& UIDistanceDisplay::Writer() {
  if (!writer) writer.emplace(UIManager::CurrentTexts(), MultilanguageManager::CurrentCulture());
  return *writer;
}

void UIDistanceDisplay::OnEnable() {
  TextDatabase::OnLanguageChanged.Subscribe(this, &UIDistanceDisplay::InitText);
  InitText();
  Show(dist_start, flag_showStartDist);
  Show(dist_end, flag_showEndDist);
  Show(dist_best, flag_showBestDist);
  Show(dist_skin, flag_showSkinDist);
  Show(dist_current, false);
}

void UIDistanceDisplay::OnDisable() { TextDatabase::OnLanguageChanged.Unsubscribe(this); }

void UIDistanceDisplay::InitText() {
  const TextData& texts = UIManager::CurrentTexts();
  if (text_current)
    text_current->SetText(flag_showCurrentText ? texts.distanceDisplay_current : "");
  if (text_best) text_best->SetText(flag_showBestText ? texts.distanceDisplay_best : "");
  if (text_skin) text_skin->SetText(flag_showSkinText ? texts.distanceDisplay_skin : "");
  writer.emplace(texts, MultilanguageManager::CurrentCulture());
  shownCurrent = -1.0f;
}

void UIDistanceDisplay::Show(UIText* text, bool on) {
  if (text) text->SetEnabled(on);
}

void UIDistanceDisplay::Show(Transform* marker, bool on) {
  if (marker && marker->Owner().ActiveSelf() != on) marker->Owner().SetActive(on);
}

void UIDistanceDisplay::Place(Transform* marker, float value) const {
  if (!marker || !ref_start || !ref_end) return;
  const float span = value_End - value_Start;
  const float f = span != 0.0f ? Clamp01((value - value_Start) / span) : 0.0f;
  const Vec3 old = marker->LocalPosition();
  const Vec3 p = Lerp(ref_start->LocalPosition(), ref_end->LocalPosition(), f);
  marker->SetLocalPosition({p.x, p.y, old.z});
}

void UIDistanceDisplay::InitMarkers(float totalDist, float best, float nextUnlock) {
  valueCurrent = 0.0f;
  value_Start = 0.0f;
  value_End = -100.0f;
  value_TotalDist = totalDist;
  shownCurrent = -1.0f;
  if (dist_start) dist_start->SetText(UIManager::GetDistanceText(0.0f));
  valueBest = best;
  valueSkin = nextUnlock - totalDist;
  WriteBest();
  WriteSkin();
  setEnd((std::floor(best / 100.0f) + 1.0f) * 100.0f);
  if (mySCL) mySCL->SetValue(value_End);
  UpdateMarkers();
}

void UIDistanceDisplay::Update() {
  const GameManager* director = GameManager::Instance();
  if (!director || director->CurrentGameState() != GameState::InGame) return;
  if (director->CurRunDist() > valueCurrent) valueCurrent = director->CurRunDist();
  if (mySCL) {
    if (valueCurrent >= mySCL->RealValue()) mySCL->SetValue(mySCL->RealValue() + 100.0f, 0.5f);
    if (value_End != mySCL->DisplayValue()) setEnd(mySCL->DisplayValue());
  }
  UpdateMarkers();
}

void UIDistanceDisplay::UpdateMarkers() {
  setCurrent(valueCurrent);
  setBest(valueBest);
  setSkin(valueSkin);
  KeepLabelsApart();
}

// The best and the skin labels hang under their markers at the same height;
// when the markers stand closer than a label is wide, the skin labels go
// below the best ones (two lines down) so that neither covers the other.
void UIDistanceDisplay::KeepLabelsApart() {
  if (!mark_best || !mark_unlock || !text_skin || !dist_skin) return;
  Transform& text = text_skin->GetTransform();
  Transform& dist = dist_skin->GetTransform();
  if (!skinTextY) skinTextY = text.LocalPosition().y;
  if (!skinDistY) skinDistY = dist.LocalPosition().y;
  const RectTransform* box = text_skin->GetComponent<RectTransform>();
  const float width = box ? box->sizeDelta.x : 0.0f;
  const bool close =
      mark_best->Owner().ActiveSelf() && mark_unlock->Owner().ActiveSelf() &&
      std::abs(mark_best->LocalPosition().x - mark_unlock->LocalPosition().x) < width;
  const float drop = close ? 2.0f * (*skinTextY - *skinDistY) : 0.0f;
  const auto place = [](Transform& t, float y) {
    const Vec3 p = t.LocalPosition();
    if (p.y != y) t.SetLocalPosition({p.x, y, p.z});
  };
  place(text, *skinTextY - drop);
  place(dist, *skinDistY - drop);
}

void UIDistanceDisplay::setNewSkinValue(float value) {
  setSkin(value - value_TotalDist);
  setEnd(value_End, true);
}

void UIDistanceDisplay::setEnd(float value, bool forceUpdate) {
  if (value == value_End && !forceUpdate) return;
  value_End = value;
  Place(mark_best, valueBest);
  Show(mark_unlock, valueSkin > 0.0f && valueSkin <= value_End);
  Place(mark_unlock, valueSkin);
  if (dist_end) dist_end->SetText(Writer().Write(value, value >= 1000.0f));
}

// The text is written again only when its shown tenth of a metre changes.
void UIDistanceDisplay::setCurrent(float value) {
  if (value > valueCurrent) valueCurrent = value;
  const float tenths = std::floor(valueCurrent * 10.0f);
  if (text_current && tenths != shownCurrent) {
    shownCurrent = tenths;
    text_current->SetText(Writer().Write(valueCurrent));
  }
  Place(mark_current, valueCurrent);
}

void UIDistanceDisplay::BurstBest() {
  if (!burst_best || !mark_best) return;
  Transform& burst = burst_best->GetTransform();
  burst.SetLocalPosition(mark_best->LocalPosition());
  burst_best->Object().SetActive(true);
  burst_best->StopPulsing();
}

void UIDistanceDisplay::setBest(float value) {
  Show(mark_best, value > 0.0f && value < value_End);
  if (rect_mask && rect_currentText) {
    rect_mask->GetTransform().SetLocalPosition(rect_currentText->GetTransform().LocalPosition());
    rect_mask->sizeDelta = rect_currentText->sizeDelta * 1.1f;
  }
  if (text_best && bestTextPos)
    text_best->GetTransform().SetLocalPosition(bestTextPos->LocalPosition());
  if (value == valueBest) return;
  valueBest = value;
  WriteBest();
}

void UIDistanceDisplay::WriteBest() {
  if (dist_best) dist_best->SetText(UIManager::GetDistanceText(valueBest));
  Show(text_best, flag_showBestText);
  Show(dist_best, flag_showBestDist);
}

void UIDistanceDisplay::setSkin(float value) {
  Show(mark_unlock, value > 0.0f && value <= value_End);
  if (value == valueSkin) return;
  valueSkin = value;
  WriteSkin();
}

void UIDistanceDisplay::WriteSkin() {
  if (dist_skin) dist_skin->SetText(UIManager::GetDistanceText(valueSkin));
  Show(text_skin, flag_showSkinText);
  Show(dist_skin, flag_showSkinDist);
}

}  // namespace quobble
