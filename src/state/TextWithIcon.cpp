/*
 * Places an icon beside a text at an offset estimated from character count and font size, not from
 * measured glyphs.
 */
#include "state/TextWithIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"

namespace Quillmoor::Zarvok {
namespace {

// Characters, not bytes: a UTF-8 continuation byte does not start a character.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

void TextWithIcon::UpdateIconPosition() {
    if (!icon || !text) return;
    const auto characters = static_cast<float>(CharacterCount(text->text()));
    // Four characters at size 20 give 10 + 40 = 50, so the icon sits at x = 25, or at -25 when
    // isLeft.
    const float halfWidth = 10 + characters * static_cast<float>(text->fontSize) * 0.5f;
    icon->SetLocalPosition({halfWidth * (isLeft ? -0.5f : 0.5f), 0, 0});
}

void TextWithIcon::OnCloned(const engine::CloneMap& map) {
    map.Remap(icon);
    map.Remap(text);
}

}  // namespace Quillmoor::Zarvok
