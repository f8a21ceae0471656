#include <string>

#include "platform/desktop/FontLibrary.h"
#include "platform/engine/Log.h"

// The browser has no font lookup of its own: the site ships each script's face, cut down to the
// characters of the game's texts (tools/web/subset_fonts.py), as /fonts/<family without spaces>-
// Regular.otf or -Bold.otf.
namespace engine::sdl {
namespace {

std::string WebFontFile(std::string_view family, bool bold) {
    std::string file = "/fonts/";
    for (const char c : family)
        if (c != ' ') file += c;
    return file + (bold ? "-Bold.otf" : "-Regular.otf");
}

}  // namespace

FontLibrary::Location& FontLibrary::Locate(Script script, bool bold) {
    const auto key = std::make_tuple(script, bold);
    if (auto it = locations_.find(key); it != locations_.end()) return it->second;
    return locations_.emplace(key, Location{WebFontFile(FontNeeds(script).family, bold), 0})
        .first->second;
}

void ReleaseFontLookup() {}

}  // namespace engine::sdl
