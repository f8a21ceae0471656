#include "platform/web/BrowserSaveFiles.h"

#include <emscripten/emscripten.h>

namespace engine::web {
namespace {

// The page's side, in the page's own language (clang-format reads it as C++).
// clang-format off

// 1 once the browser took the download; 0 when it could not make one.
EM_JS(int, Download, (const char* name, const char* text), {
    try {
        downloadFile(new Blob([UTF8ToString(text)], {type: 'application/json'}),  // ZarvokPage.js
                     UTF8ToString(name));
        return 1;
    } catch (error) {
        console.error('zarvok: the save could not be downloaded: ' + error);
        return 0;
    }
});

// The picker is one input kept in the page ("zarvok-import"), so a test can hand it a file. The
// browser lets it open only on the player's tap, which the game's frame follows closely enough.
// 0 when this page stores nothing (it could not read the save): a file could not wait there.
EM_JS(int, ChooseFile, (const char* path, double maxBytes), {
    if (!Module.zarvokStoresSave) return 0;
    var pending = UTF8ToString(path);
    var input = document.getElementById('zarvok-import');
    if (!input) {
        input = document.createElement('input');
        input.type = 'file';
        input.id = 'zarvok-import';
        input.accept = '.json,application/json';
        input.style.display = 'none';
        document.body.appendChild(input);
    }
    input.value = "";
    input.onchange = function () {
        var file = input.files && input.files[0];
        if (!file) return;
        file.slice(0, maxBytes + 1).arrayBuffer().then(function (bytes) {
            FS.writeFile(pending, new Uint8Array(bytes));
            console.log('zarvok: ' + file.name + ' (' + file.size + ' bytes) waits for the next start');
            Module.zarvokStoreThenReload();
        }).catch(function (error) {
            console.error('zarvok: ' + file.name + ' could not be taken in: ' + error);
        });
    };
    input.click();
    return 1;
});

// clang-format on

}  // namespace

bool BrowserSaveFiles::HandOver(const std::string& name, const std::string& text,
                                std::string& error) {
    if (Download(name.c_str(), text.c_str())) return true;
    error = "the browser could not make the download";
    return false;
}

bool BrowserSaveFiles::AskForFile(std::string& error) {
    if (ChooseFile(pending_.c_str(), static_cast<double>(maxBytes_))) return true;
    error = "this page could not read the save from the browser, so it stores no file";
    return false;
}

}  // namespace engine::web
