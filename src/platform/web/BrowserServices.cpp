#include "platform/web/BrowserServices.h"

#include <emscripten/emscripten.h>

#include <filesystem>

#include "platform/engine/Resources.h"

namespace engine::web {
namespace {

// The page's side of each service, in the page's own language (clang-format reads it as C++).
// clang-format off

// The new tab's page gets no handle on this one (window.opener), as a link with rel=noopener.
EM_JS(int, OpenTab, (const char* url), {
    var tab = window.open(UTF8ToString(url), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

// 1: handed to the share sheet, 2: downloaded, 0: neither could be done.
EM_JS(int, SharePicture, (const char* path, const char* name), {
    var file;
    try {
        file = new File([FS.readFile(UTF8ToString(path))], UTF8ToString(name), {type: 'image/png'});
    } catch (error) {
        return 0;
    }
    if (navigator.canShare && navigator.canShare({files: [file]})) {
        navigator.share({files: [file]}).catch(function (error) {
            console.log('zarvok: the picture was not shared: ' + error);
        });
        return 1;
    }
    downloadFile(file, file.name);  // ZarvokPage.js
    return 2;
});

// 1: handed to the share sheet, 3: written to the clipboard, 0: neither is there.
EM_JS(int, ShareWords, (const char* text), {
    var words = UTF8ToString(text);
    if (navigator.share) {
        navigator.share({text: words}).catch(function (error) {
            console.log('zarvok: the text was not shared: ' + error);
        });
        return 1;
    }
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(words).catch(function (error) {
        console.log('zarvok: the clipboard refused the text: ' + error);
    });
    return 3;
});

// The game's wall clock reads local time as if it were UTC: so is the due time compared. A timer
// waits at most 2^31 - 1 ms; a reminder due later than that (24 days) is left out rather than
// shown at once.
EM_JS(void, ScheduleReminder, (const char* title, const char* text, double fireTime), {
    var now = Date.now() / 1000 - new Date().getTimezoneOffset() * 60;
    var delay = Math.max(0, (fireTime - now) * 1000);
    if (delay > 2147483647) return;
    var heading = UTF8ToString(title);
    var body = UTF8ToString(text);
    Module.zarvokReminders = Module.zarvokReminders || [];
    Module.zarvokReminders.push(setTimeout(function () {
        if (typeof Notification !== 'undefined' && Notification.permission === 'granted')
            new Notification(heading, {body: body});
    }, delay));
});

EM_JS(void, CancelReminders, (), {
    (Module.zarvokReminders || []).forEach(clearTimeout);
    Module.zarvokReminders = [];
});

EM_JS(void, AskToNotify, (), {
    if (typeof Notification !== 'undefined' && Notification.permission === 'default')
        Notification.requestPermission();
});

// clang-format on

}  // namespace

bool OpenInNewTab(const std::string& url, std::string& error) {
    if (OpenTab(url.c_str())) return true;
    error = "the browser did not open a new tab (a pop-up blocker?)";
    return false;
}

Shared BrowserShare::ShareImage(const std::string& picturePath) {
    const auto file = resources_.Resolve(picturePath);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error))
        return {Shared::Where::Nowhere, "no picture at " + picturePath};
    const std::string name = "zarvok-" + file->filename().string();
    switch (SharePicture(file->c_str(), name.c_str())) {
        case 1:
            return {Shared::Where::ShareSheet, ""};
        case 2:
            return {Shared::Where::File, name};
        default:
            return {Shared::Where::Nowhere, "the browser could not read " + picturePath};
    }
}

Shared BrowserShare::ShareText(const std::string& text) {
    switch (ShareWords(text.c_str())) {
        case 1:
            return {Shared::Where::ShareSheet, ""};
        case 3:
            return {Shared::Where::Clipboard, ""};
        default:
            return {Shared::Where::Nowhere,
                    "the browser has neither a share sheet nor a clipboard"};
    }
}

void BrowserNotifications::Schedule(const std::string&, const std::string& title,
                                    const std::string& text, double fireTime) {
    ScheduleReminder(title.c_str(), text.c_str(), fireTime);
}

void BrowserNotifications::CancelAll() { CancelReminders(); }

void BrowserNotifications::AskPermission() { AskToNotify(); }

}  // namespace engine::web
