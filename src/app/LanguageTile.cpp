/*
 * Builds the flag picture first and hangs the name label on it as a child, so the returned tile
 * carries both.
 */
#include "app/LanguageTile.h"

#include "app/UiSceneParts.h"
#include "platform/engine/GameObject.h"
#include "shell/LanguageNames.h"

namespace Quillmoor::Zarvok::ui {

engine::GameObject& LanguageTile(engine::Scene& scene, const std::string& name,
                                 engine::GameObject& parent, Plus::Language language,
                                 engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& tile =
        ImageArea(scene, name, parent, Plus::FlagPicturePath(language), position, size)
            .gameObject();
    // On the tile's dark middle band, with a margin; long names shrink to fit.
    constexpr float kMargin = 8;
    // The margin is taken from both sides: a 200 by 100 tile gives a label 184 wide and 50 high.
    engine::Text& label =
        Label(scene, name + "Name", tile, {0, 0}, {size.x - 2 * kMargin, size.y * 0.5f},
              {.fontSize = 26, .color = {1, 1, 1, 1}, .bold = true});
    label.SetText(std::string(Plus::OwnName(language)));
    // The label carries its own language's code, not the game's current one.
    label.language = std::string(Plus::Locale(language).code);
    return tile;
}

}  // namespace Quillmoor::Zarvok::ui
