#pragma once
// What stands in for a phone's share sheet on the desktop: a picture is saved as a PNG file in
// the user's pictures folder, a text goes to the clipboard. Each answer says where it went, or
// why it went nowhere (logged too). A scene component, so it reads the scene's resources.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/PicturesFolder.h"
#include "platform/services/Share.h"

namespace engine {

class DesktopShare final : public Behaviour<DesktopShare>, public Share {
public:
    // Puts the text on the clipboard; false with `error` set when it could not.
    using ClipboardWriter = std::function<bool(const std::string& text, std::string& error)>;
    ClipboardWriter clipboard;
    EnvironmentReader environment = ProcessEnvironment;

    Shared ShareImage(const std::string& picturePath) override;
    Shared ShareText(const std::string& text) override;

    static constexpr const char* kFilePrefix = "zarvok-";

private:
    Shared Failed(std::string why);
};

// A name in `folder` that no file has yet: "<stem>.png", else "<stem>-2.png", "<stem>-3.png" …
std::filesystem::path FreePictureName(const std::filesystem::path& folder, const std::string& stem);

}  // namespace engine
