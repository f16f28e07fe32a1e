/*
 * Leaves the saving to a page hook, skipped when none is installed.
 */
#include "platform/web/WebStorage.h"

#include <emscripten.h>

namespace quobble {

void WebStorage::Flush() {
  EM_ASM({
    if (Module.quobbleFlushStorage) Module.quobbleFlushStorage();
  });
}

}  // namespace quobble
