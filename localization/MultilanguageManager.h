#pragma once
// The device's language and culture. The culture sets the number conventions
// of every displayed number.

#include <string>

#include "core/SingleInstance.h"
#include "platform/Culture.h"

namespace quobble {

class MultilanguageManager : public SingleInstance<MultilanguageManager> {
 public:
  // The language asked for on the command line ("German", "fr_FR"); empty =
  // from the environment. Set in the scene before activation.
  std::string languageOverride;

  // The device's current culture; English until created.
  Culture currentCultureInfo = Culture::English();

  // The culture of the live manager, English without one.
  static Culture CurrentCulture();

  void OnCreate() override;
};

}  // namespace quobble
