#pragma once
// The sizes of runs in the real faces (FontLibrary), for the layout and the fitting of texts.
// Needs SDL_ttf started but no window, so headless tests measure exactly what the client draws.
// Widths are remembered by run and size, and which characters a face draws by face.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/text/TextLayout.h"

namespace engine::sdl {

class FontLibrary;

class FontMetrics : public TextMetrics {
public:
    static constexpr std::size_t kWidthsKept = 8192;

    explicit FontMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    float Width(const TextRun& run, int pixelSize, bool bold) override;
    float LineHeight(Script script, int pixelSize, bool bold) override;
    bool Provides(Script script, char32_t character) override;

private:
    FontLibrary& fonts_;
    std::map<std::tuple<std::string, Script, bool, int, bool>, float> widths_;
    std::unordered_map<std::uint64_t, bool> provided_;
};

}  // namespace engine::sdl
