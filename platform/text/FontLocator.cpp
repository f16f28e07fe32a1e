/*
 * Asks fontconfig for the installed font closest to a pattern and returns its file path, loading
 * and freeing a configuration within the one call.
 */
#include "platform/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include "platform/Log.h"

namespace quobble {

std::string FontLocator::Find(const std::string& pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  std::string path;
  FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (config && query) {
    FcConfigSubstitute(config, query, FcMatchPattern);
    FcDefaultSubstitute(query);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, query, &result)) {
      FcChar8* file = nullptr;
      // The string belongs to the match, so it is copied into path before the match is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char*>(file);
      FcPatternDestroy(match);
    }
  }
  if (query) FcPatternDestroy(query);
  if (config) FcConfigDestroy(config);
  if (path.empty()) Log::Error("No installed font matches " + pattern);
  return path;
}

}  // namespace quobble
