#pragma once
// The HUD's distance bar: the current distance, the best distance and the
// distance still to run for the next distance skin as markers between the
// bar's two ends (ref_start, ref_end; markers share their parent), with their
// numbers and labels. The bar ends at the first 100 m above the best and
// grows by 100 m, eased over 0.5 s, whenever the runner reaches its end.
// Shares its object with the SmoothCounterLogic that eases the end.

#include <optional>

#include "core/SingleInstance.h"
#include "ui/DistanceTextWriter.h"

namespace quobble {

class ImageColorLogic;
class RectTransform;
class SmoothCounterLogic;
class UIText;

class UIDistanceDisplay : public SingleInstance<UIDistanceDisplay> {
 public:
  Transform* ref_start = nullptr;
  Transform* ref_end = nullptr;
  Transform* mark_current = nullptr;
  Transform* mark_best = nullptr;
  Transform* mark_unlock = nullptr;
  // A copy of the best marker's image, switched off until the record falls:
  // then it grows and fades over the marker, which stays as it is.
  ImageColorLogic* burst_best = nullptr;
  UIText* text_current = nullptr;
  UIText* text_best = nullptr;
  UIText* text_skin = nullptr;
  UIText* dist_start = nullptr;
  UIText* dist_end = nullptr;
  UIText* dist_best = nullptr;
  UIText* dist_skin = nullptr;
  UIText* dist_current = nullptr;
  RectTransform* rect_currentText = nullptr;
  RectTransform* rect_mask = nullptr;
  Transform* bestTextPos = nullptr;
  bool flag_showCurrentText = true, flag_showBestText = true, flag_showSkinText = true;
  bool flag_showStartDist = true, flag_showEndDist = true, flag_showBestDist = true,
       flag_showSkinDist = false;

  float value_Start = 0.0f;                                       // m
  float value_End = -1000.0f;                                     // m, until the first run
  float value_TotalDist = 0.0f;                                   // m
  float valueCurrent = 0.0f, valueBest = 0.0f, valueSkin = 0.0f;  // m

  float BarDistance() const { return value_End - value_Start; }

  void InitMarkers(float totalDist, float best, float nextUnlock);
  void setNewSkinValue(float value);
  void setEnd(float value, bool forceUpdate = false);
  void setCurrent(float value);
  void setBest(float value);
  void setSkin(float value);
  void UpdateMarkers();
  // The best marker bursts: its copy appears on it, grows and fades out.
  void BurstBest();
  void InitText();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Place(Transform* marker, float value) const;
  static void Show(UIText* text, bool on);
  static void Show(Transform* marker, bool on);
  void WriteBest();
  void WriteSkin();
  void KeepLabelsApart();

  SmoothCounterLogic* mySCL = nullptr;
  // Write the numbers that change while running (the live one, the bar's
  // end as it grows); made again when the language changes.
  DistanceTextWriter& Writer();
  std::optional<DistanceTextWriter> writer;
  float shownCurrent = -1.0f;  // m, the distance text_current was last written with (0.1 m)
  // Where the skin labels hang under their marker (canvas units), taken from
  // their layout the first time; they drop below the best labels while the
  // two markers stand closer than a label is wide.
  std::optional<float> skinTextY, skinDistY;
};

}  // namespace quobble
