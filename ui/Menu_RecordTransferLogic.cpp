#include "ui/Menu_RecordTransferLogic.h"

#include <utility>

#include "localization/TextDatabase.h"
#include "platform/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIText.h"
#include "ui/UIManager.h"

namespace quobble {

void Menu_RecordTransferLogic::OnEnable() {
  if (exportButton) exportButton->onClick.Subscribe(this, &Menu_RecordTransferLogic::Export);
  if (importButton) importButton->onClick.Subscribe(this, &Menu_RecordTransferLogic::Import);
  TextDatabase::OnLanguageChanged.Subscribe(this, &Menu_RecordTransferLogic::InitText);
  InitText();
}

void Menu_RecordTransferLogic::OnDisable() {
  for (UIButton* button : {exportButton, importButton})
    if (button) button->onClick.Unsubscribe(this);
  TextDatabase::OnLanguageChanged.Unsubscribe(this);
  EndRefusal();
}

void Menu_RecordTransferLogic::InitText() {
  const TextData& texts = UIManager::CurrentTexts();
  if (exportText) exportText->SetText(texts.settings_exportRecord);
  if (importText) importText->SetText(texts.settings_importRecord);
  if (refusedText) refusedText->SetText(texts.settings_importRefused);
}

void Menu_RecordTransferLogic::Offer(std::function<void()> exportCall,
                                     std::function<void()> importCall) {
  exportRecord = std::move(exportCall);
  importRecord = std::move(importCall);
  if (buttons) buttons->SetActive(Offered());
}

void Menu_RecordTransferLogic::Export() {
  if (exportRecord) exportRecord();
}

void Menu_RecordTransferLogic::Import() {
  if (importRecord) importRecord();
}

void Menu_RecordTransferLogic::ShowRefusal() {
  refusalLeft = refusalSeconds;
  if (buttons) buttons->SetActive(false);
  if (refusedText) refusedText->Object().SetActive(true);
}

bool Menu_RecordTransferLogic::RefusalShown() const { return refusalLeft > 0.0f; }

void Menu_RecordTransferLogic::EndRefusal() {
  refusalLeft = 0.0f;
  if (refusedText) refusedText->Object().SetActive(false);
  if (buttons) buttons->SetActive(Offered());
}

// The line goes after its time, or at once when the panel around it closes.
void Menu_RecordTransferLogic::Update() {
  if (!RefusalShown()) return;
  refusalLeft -= GetTime().unscaledDeltaTime;
  const bool panelOpen = refusedText && refusedText->Object().ActiveInHierarchy();
  if (refusalLeft <= 0.0f || !panelOpen) EndRefusal();
}

}  // namespace quobble
