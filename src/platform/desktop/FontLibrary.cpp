/*
 * Keeps one open SDL_ttf face per script and weight and resizes it when another pixel size is
 * wanted. Get has Open map and open a face that is missing; EndFrame counts the frames and closes
 * faces left unused. A pointer from Get is good only until its face is closed, so it is not to be
 * kept from frame to frame.
 */
#include "platform/desktop/FontLibrary.h"

#include <utility>

#include "platform/engine/Log.h"

namespace engine::sdl {
FontLibrary::FontLibrary(Log& log) : log_(log) {}

FontLibrary::~FontLibrary() { CloseAll(); }

void FontLibrary::CloseAll() {
    // Closed before clear() releases the mapped files the fonts read from.
    for (auto& [key, face] : faces_) TTF_CloseFont(face.font);
    faces_.clear();
}

std::string FontLibrary::FileOf(Script script, bool bold) { return Locate(script, bold).file; }

FontLibrary::Face FontLibrary::Open(Script script, int pixelSize, bool bold) {
    Location& location = Locate(script, bold);
    Face face;
    if (location.file.empty()) return face;
    face.file = std::make_unique<MappedFile>(location.file);
    // The 1 hands the stream over to SDL_ttf, which closes it.
    if (face.file->mapped())
        face.font = TTF_OpenFontIndexRW(face.file->Stream(), 1, pixelSize, location.index);
    if (!face.font) {
        log_.Error("Cannot open font " + location.file + ": " +
                   (face.file->mapped() ? TTF_GetError() : face.file->problem()));
        location.file.clear();  // do not try again at every size and frame
        return face;
    }
    const ScriptFont& needs = FontNeeds(script);
    if (needs.shapingTag) TTF_SetFontScriptName(face.font, needs.shapingTag);
    TTF_SetFontDirection(face.font, needs.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    face.pixelSize = pixelSize;
    face.lastUsed = frame_;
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
    Face face = Open(script, pixelSize, bold);
    // Asking for Latin once more cannot recurse further, since a failed Latin face gives null. The
    // substitute stays under Latin's own key.
    if (!face.font) return script != Script::Latin ? Get(Script::Latin, pixelSize, bold) : nullptr;
    return faces_.emplace(key, std::move(face)).first->second.font;
}

void FontLibrary::EndFrame() {
    ++frame_;
    for (auto it = faces_.begin(); it != faces_.end();) {
        // With 120 frames to keep, a face last used in frame 10 stays at frame 129 (119 unused)
        // and is closed at 130.
        if (std::get<0>(it->first) == Script::Latin || frame_ - it->second.lastUsed < kKeepFrames) {
            ++it;
        } else {
            TTF_CloseFont(it->second.font);
            it = faces_.erase(it);
        }
    }
}

}  // namespace engine::sdl
