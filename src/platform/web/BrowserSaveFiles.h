#pragma once
// The save as a file of the player's, the browser's way: handed over as a download, taken in
// through the page's file picker. A chosen file is written where the next start imports it (cut
// one byte past `maxBytes`, so a huge file costs no more than a refusal for its size), written
// back to the browser's storage, and then the page loads again. A page that could not read the
// save stores nothing, and so takes no file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/services/SaveFiles.h"

namespace engine::web {

class BrowserSaveFiles final : public SaveFiles {
public:
    BrowserSaveFiles(std::filesystem::path pending, std::uintmax_t maxBytes)
        : pending_(std::move(pending)), maxBytes_(maxBytes) {}
    bool HandOver(const std::string& name, const std::string& text, std::string& error) override;
    bool AskForFile(std::string& error) override;

private:
    std::filesystem::path pending_;
    std::uintmax_t maxBytes_;
};

}  // namespace engine::web
