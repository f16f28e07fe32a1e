#pragma once
// The texts of the device's language. On creation it loads the language file
// "Textdata/text_{0}.json" of the content folder over the English defaults,
// publishes the texts as the record and as a key-to-text dictionary, and
// raises OnLanguageChanged. A missing or damaged file leaves English texts
// (see TextDataFile for the per-key rules). ChangeLanguage loads another
// language the same way at run time (the settings' language choice).

#include <map>
#include <string>
#include <string_view>

#include "core/SingleInstance.h"
#include "localization/SystemLanguage.h"
#include "localization/TextData.h"
#include "platform/Event.h"

namespace quobble {

class TextDatabase : public SingleInstance<TextDatabase> {
 public:
  // Raised after a language has been loaded; textData and textDict are
  // complete by then.
  static inline Event<> OnLanguageChanged;

  TextData textData;  // the texts of the current language
  // Every text field's name to its value; the three lists are not in it.
  std::map<std::string, std::string, std::less<>> textDict;

  // The content-folder path of a language's file.
  static std::string PathOf(SystemLanguage lang);
  // Loads the file of `lang` over the English defaults; without the file the
  // texts stay as they were ("FILE NOT FOUND" in the log). Unknown (a
  // device language the game does not know) loads English's file.
  void LoadTextDatabase(SystemLanguage lang);
  // The texts of `lang` over the English defaults, the dictionary, then
  // OnLanguageChanged: what creation does, for a language chosen later.
  void ChangeLanguage(SystemLanguage lang);
  // The text under a key composed at run time ("powerup_" + ID + "_n",
  // "stat_" + a statistic). A key that is not a text field is a programmer
  // error: asserted, and "UNKNOWN" is shown.
  const std::string& GetText(std::string_view key) const;
  // Whether the texts of the device's language are in place.
  bool IsLoaded() const { return loaded; }

  // The live database's texts, or the English defaults without one.
  static const TextData& CurrentTexts();
  // The text of a key in CurrentTexts(); nullptr when the key is not a text
  // field (the three lists are not).
  static const std::string* FindCurrentText(std::string_view key);

  void OnCreate() override;

 private:
  void FillDictionary();

  bool loaded = false;
};

}  // namespace quobble
