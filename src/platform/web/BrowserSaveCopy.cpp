#include "platform/web/BrowserSaveCopy.h"

#include <emscripten/emscripten.h>

namespace {

bool copyFails = false;

}  // namespace

// Called by the page (Module._zarvok_save_copy_failed).
extern "C" EMSCRIPTEN_KEEPALIVE void zarvok_save_copy_failed(int failed) {
    copyFails = failed != 0;
}

namespace engine::web {

bool SaveCopyFails() { return copyFails; }

}  // namespace engine::web
