#include "localization/MultilanguageManager.h"

namespace quobble {

Culture MultilanguageManager::CurrentCulture() {
  const MultilanguageManager* manager = Instance();
  return manager ? manager->currentCultureInfo : Culture::English();
}

void MultilanguageManager::OnCreate() {
  currentCultureInfo = Culture(Culture::DeviceLocaleName(languageOverride));
}

}  // namespace quobble
