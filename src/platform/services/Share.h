#pragma once
// The system share sheet, or what stands in for it: each share says where it went, so the game
// can tell the player (a phone's sheet, a file in the pictures folder, the clipboard), or why it
// went nowhere.
#include <string>

namespace engine {

struct Shared {
    enum class Where { Nowhere, ShareSheet, File, Clipboard };
    Where where = Where::Nowhere;
    std::string detail;  // the file written; why nothing was shared
    bool done() const { return where != Where::Nowhere; }
};

class Share {
public:
    virtual ~Share() = default;
    virtual Shared ShareImage(const std::string& picturePath) = 0;  // a resource path, no text
    virtual Shared ShareText(const std::string& text) = 0;
};

}  // namespace engine
