/*
 * Makes the canvas with its layers and the rectangles, pictures, texts, buttons and bars placed on
 * them. LayerRoot finds the canvas by name, or creates it on the first request, and returns one
 * layer to build under. The makers rest on two primitives, Area for a rectangle of fixed size and
 * Cover for one stretched over its parent, and add components to the object these return. The
 * scene creates the objects, and callers get references into it.
 */
#include "app/UiSceneParts.h"

#include <array>

#include "board/Axe.h"
#include "platform/engine/CanvasFit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/text/LocalizedText.h"
#include "shell/Popups.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok::ui {

namespace {

constexpr const char* kCanvasName = "MainCanvas";
// LayerRoot uses a Layer value as the index here, so names and enumerators must keep the same
// order and number: Layer::Tips is 2 and gives "TipsLayer". The first name is also the layer
// CreateCanvas looks up for `boardOverAfter`.
constexpr std::array<const char*, 4> kLayerNames{"HudLayer", "WindowLayer", "TipsLayer",
                                                 "LoadingLayer"};

engine::GameObject& CreateCanvas(engine::Scene& scene) {
    engine::GameObject& canvasObject = scene.CreateObject(kCanvasName);
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.referenceResolution = {720, 1280};
    // Portrait: the width is fitted and taller screens get more height; a wider screen is
    // fitted to its height.
    canvasObject.AddComponent<engine::CanvasFit>().GameCanvas = &canvas;
    engine::AddManager<Popups>(canvasObject);  // the stack of the windows on the canvas's layers
    // The layers are created in the order of the list, bottom to top, and each covers the whole
    // canvas, so anchors within a layer refer to the canvas's edges.
    for (const char* layer : kLayerNames) Cover(scene, layer, canvasObject);
    // The axe under the finger (and the effects above it) shows over the HUD, so a drop on the
    // sell button is not made blind; the windows still cover it.
    canvas.boardOverAfter = canvasObject.Find(kLayerNames[0]);
    canvas.boardOverOrder = Axe::kDragOrder;
    return canvasObject;
}

}  // namespace

engine::GameObject& LayerRoot(engine::Scene& scene, Layer layer) {
    // The search takes in inactive objects, so a canvas that is switched off is found again
    // instead of a second one being built beside it.
    engine::GameObject* canvas = scene.FindIncludingInactive(kCanvasName);
    if (canvas == nullptr) canvas = &CreateCanvas(scene);
    // The layers are found by name under the canvas, so they must keep the names and the parent
    // CreateCanvas gave them.
    return *canvas->Find(kLayerNames[static_cast<std::size_t>(layer)]);
}

std::string PicturePath(const std::string& name) { return "pictures/ui/" + name + ".png"; }

engine::GameObject& Area(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    // With both anchors on one point the rectangle does not stretch with its parent, and
    // `sizeDelta` is its plain size. For example, anchor kTopRight, position {-80, -80} and size
    // {100, 100} leave a gap of 30 to the parent's top and right edges.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::GameObject& Cover(engine::Scene& scene, const std::string& name,
                          engine::GameObject& parent) {
    engine::GameObject& object = scene.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // Between stretched anchors `sizeDelta` is what is added to the parent's size, so zero makes
    // the two equal, also when the parent changes its size.
    rect.sizeDelta = {0, 0};
    return object;
}

engine::Image& ImageArea(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         const std::string& resource, engine::Vec2 position, engine::Vec2 size,
                         engine::Vec2 anchor) {
    auto& image = Area(scene, name, parent, position, size, anchor).AddComponent<engine::Image>();
    image.sprite = resource;
    // Pictures are laid on top of buttons, as the play icon on the video offer is; one that took
    // taps would keep them from the button beneath.
    image.raycastTarget = false;
    return image;
}

engine::Image& PictureArea(engine::Scene& scene, const std::string& name,
                           engine::GameObject& parent, const std::string& picture,
                           engine::Vec2 position, engine::Vec2 size, engine::Vec2 anchor) {
    return ImageArea(scene, name, parent, PicturePath(picture), position, size, anchor);
}

namespace {

// TextKind must derive from engine::Text: the new component is handled through that base, which is
// all the styling needs. The text itself is not set here.
template <class TextKind>
engine::Text& StyledText(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                         engine::Vec2 position, engine::Vec2 size, TextStyle style) {
    engine::Text& text = Area(scene, name, parent, position, size).AddComponent<TextKind>();
    text.fontSize = style.fontSize;
    text.color = style.color;
    text.align = style.align;
    text.bold = style.bold;
    return text;
}

}  // namespace

engine::Text& Label(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    engine::Vec2 position, engine::Vec2 size, TextStyle style) {
    return StyledText<engine::Text>(scene, name, parent, position, size, style);
}

engine::Text& NumberLabel(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                          engine::Vec2 position, engine::Vec2 size, TextStyle style) {
    // Only the component's class differs from Label, so the short form of large numbers comes from
    // TrimNumberText, and callers still set the text through engine::Text.
    return StyledText<TrimNumberText>(scene, name, parent, position, size, style);
}

engine::Text& LocalizedLabel(engine::Scene& scene, const std::string& name,
                             engine::GameObject& parent, const std::string& key,
                             engine::Vec2 position, engine::Vec2 size, TextStyle style) {
    engine::Text& text = Label(scene, name, parent, position, size, style);
    // The key sits in a component beside the text, on the same object. Code that must change the
    // line later can fetch that component from the label's object, as the tutorial does for its
    // guide line.
    text.gameObject().AddComponent<engine::LocalizedText>(key);
    return text;
}

engine::GameObject& ButtonArea(engine::Scene& scene, const std::string& name,
                               engine::GameObject& parent, const std::string& picture,
                               engine::Vec2 position, engine::Vec2 size, std::string operation,
                               std::function<void()> onClick, engine::Vec2 anchor) {
    engine::GameObject& object = Area(scene, name, parent, position, size, anchor);
    // Unlike ImageArea, this leaves `raycastTarget` alone, since the button's own picture is what
    // receives the tap.
    object.AddComponent<engine::Image>().sprite = PicturePath(picture);
    auto& button = object.AddComponent<engine::Button>();
    button.operation = std::move(operation);
    button.onClick = std::move(onClick);
    return object;
}

engine::Slider& Bar(engine::Scene& scene, const std::string& name, engine::GameObject& parent,
                    const std::string& background, const std::string& fill, engine::Vec2 position,
                    engine::Vec2 size) {
    engine::GameObject& barObject = Area(scene, name, parent, position, size);
    auto& back = barObject.AddComponent<engine::Image>();
    back.sprite = PicturePath(background);
    back.raycastTarget = false;  // a bar only shows; taps go to what it sits on
    auto& slider = barObject.AddComponent<engine::Slider>();
    engine::GameObject& fillObject = Cover(scene, name + "Fill", barObject);
    auto& fillImage = fillObject.AddComponent<engine::Image>();
    fillImage.sprite = PicturePath(fill);
    fillImage.raycastTarget = false;
    // The fill is a child that covers the bar, and the slider holds its address, so the child has
    // to last as long as the slider uses it. Callers can reach it through `fillRect`, as the
    // speed-boost window does.
    slider.fillRect = &fillObject;
    return slider;
}

}  // namespace Quillmoor::Zarvok::ui
