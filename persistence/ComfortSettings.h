#pragma once
// The player's comfort settings (and the vibration switch and the language
// chosen in the settings), kept in their own small file beside the
// record ("settings.json" in the data folder) so the record's format stays as
// it is. A missing file gives the defaults; an unreadable one gives them too,
// with a Warning, and is replaced at the next save. The file is read under the
// record's caps on size and nesting, never through a link or from a FIFO; a
// setting of the wrong type keeps its default with a Warning naming it, and
// the other settings still load.

#include <nlohmann/json.hpp>
#include <string>

#include "platform/Files.h"

namespace quobble {

struct ComfortSettings {
  static constexpr const char* kFileName = "settings.json";

  bool reducedMotion = false;    // camera shake, flicker and flashes scaled to a gentle cue
  bool reducedFlashing = false;  // nothing large flashes more than 3 times a second
  bool vibration = true;         // the device vibrates at a crush, a close call, a game over
  // The language chosen, as SystemLanguageName writes it ("German"); empty
  // = the device's. A name the game does not know keeps it empty, with a Warning.
  std::string language;

  static ComfortSettings Load(const Files& files);
  // The settings a parsed file holds over the defaults; `what` names the
  // file in the Warnings.
  static ComfortSettings FromJson(const nlohmann::json& json, const std::string& what);
  nlohmann::json ToJson() const;
  // False (and a Warning) when the file could not be written.
  bool Save(const Files& files) const;
};

}  // namespace quobble
