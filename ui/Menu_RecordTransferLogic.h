#pragma once
// The settings panel's record transfer, where the platform can hand the
// player a file and take one from them (the page): "export record" saves the
// record as a file, "import record" reads one back. Both stay hidden until
// the platform offers them (Offer). A refused import shows a line in the
// buttons' place for refusalSeconds, or until the panel closes.

#include <functional>

#include "core/SingleInstance.h"

namespace quobble {

class UIButton;
class UIText;

class Menu_RecordTransferLogic : public SingleInstance<Menu_RecordTransferLogic> {
 public:
  SceneObject* buttons = nullptr;  // both buttons; inactive until offered
  UIButton* exportButton = nullptr;
  UIButton* importButton = nullptr;
  UIText* exportText = nullptr;
  UIText* importText = nullptr;
  UIText* refusedText = nullptr;  // inactive but after a refusal
  float refusalSeconds = 4.0f;    // s, real

  // Shows the buttons; a press calls the platform's side (which may finish later).
  void Offer(std::function<void()> exportRecord, std::function<void()> importRecord);
  bool Offered() const { return bool(exportRecord); }
  // An imported file was no record: the line says so in the buttons' place.
  void ShowRefusal();
  bool RefusalShown() const;
  void InitText();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Export();
  void Import();
  void EndRefusal();

  std::function<void()> exportRecord;
  std::function<void()> importRecord;
  float refusalLeft = 0.0f;  // s, real
};

}  // namespace quobble
