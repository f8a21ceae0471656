#pragma once
// The look the scene's parts share: colours and text styles by their role, so every window and
// the HUD take the same ink, titles and captions.
#include <vector>

#include "app/UiSceneParts.h"
#include "platform/engine/Vec.h"

namespace Quillmoor::Zarvok::theme {

using engine::Color;
using engine::Text;

inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kBackdrop{0, 0, 0, 0.7f};       // behind a window that does not slide in
inline constexpr Color kDeepBackdrop{0, 0, 0, 0.95f};  // behind the celebration of a new axe
inline constexpr Color kTitleColour{0.85f, 0.42f, 0.08f, 1};  // on the light panel
inline constexpr Color kInk{0.36f, 0.22f, 0.12f, 1};          // texts straight on the light panel
inline constexpr Color kGold{1, 0.85f, 0.3f, 1};              // a title over the dark backdrop
inline constexpr Color kEarning{1, 0.9f, 0.45f, 1};
inline constexpr Color kLockedAxe{0.1f, 0.1f, 0.1f, 1};  // an axe level not reached yet

// Texts on the light panel of a window.
inline constexpr ui::TextStyle kWindowTitle{.fontSize = 56, .color = kTitleColour};
inline constexpr ui::TextStyle kPanelTitle{.fontSize = 44, .color = kTitleColour};
inline constexpr ui::TextStyle kPanelText{.fontSize = 34, .color = kInk};
inline constexpr ui::TextStyle kPanelCounter{.fontSize = 30, .color = kInk};
inline constexpr ui::TextStyle kPanelCounterLeft{
    .fontSize = 30, .color = kInk, .align = Text::Align::Left};
inline constexpr ui::TextStyle kRowName{.fontSize = 30, .color = kInk, .align = Text::Align::Left};
inline constexpr ui::TextStyle kRowValue{
    .fontSize = 32, .color = kInk, .align = Text::Align::Right};
// White texts on buttons, badges, bars and the dark backdrop.
inline constexpr ui::TextStyle kButtonCaption{.fontSize = 34};
inline constexpr ui::TextStyle kCaption{.fontSize = 22};
inline constexpr ui::TextStyle kBalance{.fontSize = 30, .align = Text::Align::Left};
inline constexpr ui::TextStyle kSubTitle{.fontSize = 32};
inline constexpr ui::TextStyle kBadgeNumber{.fontSize = 36};
inline constexpr ui::TextStyle kBigNumber{.fontSize = 64};

// The glow behind an axe by level band (entry 0 up to level 5, then one entry per ten levels,
// the last from level 51 on), as the axe and the unlock window tint it.
inline std::vector<Color> AxeGlowBands() {
    return {
        {0.96f, 0.91f, 0.77f, 1}, {0.42f, 0.86f, 0.30f, 1}, {0.25f, 0.66f, 1.00f, 1},
        {0.71f, 0.41f, 1.00f, 1}, {1.00f, 0.60f, 0.12f, 1}, {1.00f, 0.29f, 0.24f, 1},
        {1.00f, 0.82f, 0.23f, 1},
    };
}

}  // namespace Quillmoor::Zarvok::theme
