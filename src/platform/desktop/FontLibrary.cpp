#include "platform/desktop/FontLibrary.h"

#include "platform/engine/Log.h"

namespace engine::sdl {
FontLibrary::FontLibrary(Log& log) : log_(log) {}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
    faces_.clear();
}

std::string FontLibrary::FileOf(Script script, bool bold) { return Locate(script, bold).file; }

TTF_Font* FontLibrary::Open(Script script, int pixelSize, bool bold) {
    Location& location = Locate(script, bold);
    if (location.file.empty()) return nullptr;
    TTF_Font* face = TTF_OpenFontIndex(location.file.c_str(), pixelSize, location.index);
    if (!face) {
        log_.Error("Cannot open font " + location.file + ": " + TTF_GetError());
        location.file.clear();  // do not try again at every size and frame
        return nullptr;
    }
    const ScriptFont& needs = FontNeeds(script);
    if (needs.shapingTag) TTF_SetFontScriptName(face, needs.shapingTag);
    TTF_SetFontDirection(face, needs.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return face;
}

TTF_Font* FontLibrary::Get(Script script, int pixelSize, bool bold) {
    if (pixelSize < 1) pixelSize = 1;
    const auto key = std::make_tuple(script, bold);
    if (auto it = faces_.find(key); it != faces_.end()) {
        Face& face = it->second;
        face.lastUsed = frame_;
        if (face.pixelSize == pixelSize) return face.font;
        if (TTF_SetFontSize(face.font, pixelSize) == 0)
            face.pixelSize = pixelSize;
        else
            log_.Error("Cannot set font size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return face.font;
    }
    TTF_Font* font = Open(script, pixelSize, bold);
    if (!font && script != Script::Latin) return Get(Script::Latin, pixelSize, bold);
    if (font) faces_.emplace(key, Face{font, pixelSize, frame_});
    return font;
}

void FontLibrary::EndFrame() {
    ++frame_;
    for (auto it = faces_.begin(); it != faces_.end();) {
        if (std::get<0>(it->first) == Script::Latin || frame_ - it->second.lastUsed < kKeepFrames) {
            ++it;
        } else {
            TTF_CloseFont(it->second.font);
            it = faces_.erase(it);
        }
    }
}

}  // namespace engine::sdl
