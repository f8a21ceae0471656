#pragma once
// Building blocks of the main scene's user interface: the canvas with its drawing layers, and
// small makers for the rectangles, pictures, labels and buttons the HUD, the windows and the shell
// screens are made of. Layout is in the canvas's reference resolution, 720 × 1280.
#include <functional>
#include <string>

#include "platform/engine/Ui.h"
#include "platform/engine/Vec.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace Quillmoor::Zarvok::ui {

// Layers of the canvas, bottom to top. Whichever part of the scene asks first creates the canvas
// with all of them, so the drawing order does not depend on the order the parts are built in.
enum class Layer { Hud, Windows, Tips, Loading };
engine::GameObject& LayerRoot(engine::Scene& scene, Layer layer);

// Anchor points of a rectangle in its parent (0,0 bottom left, 1,1 top right).
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};

// The resource path of a picture of the user interface ("coin" gives pictures/ui/coin.png).
std::string PicturePath(const std::string& name);

// A rectangle of `size` whose centre sits `position` away from the anchor point of its parent.
engine::GameObject& Area(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor = kCenter);
// A rectangle that covers its parent.
engine::GameObject& Cover(engine::Scene& scene, const std::string& name,
                          engine::GameObject& parent);

// A picture by its resource path on a new rectangle; it lets taps through.
engine::Image& ImageArea(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         const std::string& resource, engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 anchor = kCenter);
// A picture of the user interface (a name for PicturePath) on a new rectangle.
engine::Image& PictureArea(engine::Scene& scene, const std::string& name,
                           engine::GameObject& parent, const std::string& picture,
                           engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor = kCenter);

struct TextStyle {
    int fontSize = 32;
    engine::Color color{};
    engine::Text::Align align = engine::Text::Align::Center;
    bool bold = true;
};
// A label on a new rectangle; the code that owns it sets its text.
engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, TextStyle style = {});
// A label for an amount that can grow: numbers of 1000 and more show short ("12.3M").
engine::Text& NumberLabel(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                          engine::Vec2 position, engine::Vec2 size, TextStyle style = {});
// A label whose text is the localized text of `key`, kept up to date on a change of language.
engine::Text& LocalizedLabel(engine::Scene& scene, const std::string& name,
                             engine::GameObject& parent, const std::string& key,
                             engine::Vec2 position, engine::Vec2 size, TextStyle style = {});

// A button with its picture; a tap runs `onClick`, which is `operation` ("Class.Operation") in
// the game's words.
engine::GameObject& ButtonArea(engine::Scene& scene, const std::string& name,
                               engine::GameObject& parent, const std::string& picture,
                               engine::Vec2 position, engine::Vec2 size, std::string operation,
                               std::function<void()> onClick, engine::Vec2 anchor = kCenter);

// A bar with its background and its fill picture (the fill object is named `name` + "Fill").
engine::Slider& Bar(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    const std::string& background, const std::string& fill, engine::Vec2 position,
                    engine::Vec2 size);

}  // namespace Quillmoor::Zarvok::ui
