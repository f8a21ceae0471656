#include "platform/web/BrowserSaveFiles.h"

#include <emscripten/emscripten.h>

namespace engine::web {
namespace {

// The page's side, in the page's own language (clang-format reads it as C++).
// clang-format off

// 1 once the browser took the download; 0 when it could not make one.
EM_JS(int, Download, (const char* name, const char* text), {
    try {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: 'application/json'}));
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
        return 1;
    } catch (error) {
        console.error('zarvok: the save could not be downloaded: ' + error);
        return 0;
    }
});

// The picker is one input kept in the page ("zarvok-import"), so a test can hand it a file. The
// browser lets it open only on the player's tap, which the game's frame follows closely enough.
EM_JS(void, ChooseFile, (const char* path, double maxBytes), {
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
            var tries = 5;
            (function writeBack() {
                FS.syncfs(false, function (error) {
                    if (error && --tries > 0) {
                        setTimeout(writeBack, 200);
                        return;
                    }
                    if (error) console.error('zarvok: the file could not be kept: ' + error);
                    location.reload();
                });
            })();
        }).catch(function (error) {
            console.error('zarvok: ' + file.name + ' could not be taken in: ' + error);
        });
    };
    input.click();
});

// clang-format on

}  // namespace

bool BrowserSaveFiles::HandOver(const std::string& name, const std::string& text,
                                std::string& error) {
    if (Download(name.c_str(), text.c_str())) return true;
    error = "the browser could not make the download";
    return false;
}

void BrowserSaveFiles::AskForFile() {
    ChooseFile(pending_.c_str(), static_cast<double>(maxBytes_));
}

}  // namespace engine::web
