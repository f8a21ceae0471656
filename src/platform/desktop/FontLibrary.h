#pragma once
// The faces the texts are drawn with, found by the platform's font lookup (family and language of
// the script, then the file and the face index inside a collection: fontconfig on the desktop,
// FontconfigLookup.cpp) and opened once per script and weight on first use; a text of another
// pixel size sets the face's size, which costs far less than opening the file again (the CJK
// collection is 20 MB). A face reads its file mapped into memory (MappedFile.h). A script's faces
// stay closed until a text of it is drawn, and are closed again once none was drawn for kKeepFrames
// frames, so the large CJK collection is read only while a CJK text is on screen. Faces still drawn
// stay open across a change of language: the language window writes every language's name in its
// own script. A family that is not installed falls back to what the lookup offers instead (some
// sans) and a face that cannot be opened falls back to the Latin one, each with one log line.
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/MappedFile.h"
#include "platform/text/TextScript.h"

namespace engine {
class Log;
}

namespace engine::sdl {

class FontLibrary {
public:
    explicit FontLibrary(Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face for `script` at `pixelSize`, ready for shaping (script tag, direction); null only
    // when not even a Latin face can be opened. The face is shared by all sizes: it holds
    // `pixelSize` until the next call asks for another size of the same script and weight.
    TTF_Font* Get(Script script, int pixelSize, bool bold);
    // Ends a frame: closes the faces, Latin's apart, that were not used in the last kKeepFrames.
    static constexpr std::uint64_t kKeepFrames = 120;
    void EndFrame();
    int openFaceCount() const { return static_cast<int>(faces_.size()); }
    // The file a script's face comes from ("" when the lookup has none), for logs and tests.
    std::string FileOf(Script script, bool bold);
    int IndexOf(Script script, bool bold) { return Locate(script, bold).index; }  // in its file

private:
    struct Location {
        std::string file;
        int index = 0;
    };
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
        std::uint64_t lastUsed = 0;
        std::unique_ptr<MappedFile> file;  // outlives the font, which reads it
    };
    Location& Locate(Script script, bool bold);
    Face Open(Script script, int pixelSize, bool bold);
    void CloseAll();

    Log& log_;
    std::map<std::tuple<Script, bool>, Location> locations_;
    std::map<std::tuple<Script, bool>, Face> faces_;
    std::uint64_t frame_ = 0;
};

// Frees what the lookup of font files keeps once no text is drawn any more (at the session's end).
void ReleaseFontLookup();

}  // namespace engine::sdl
