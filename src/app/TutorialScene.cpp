// The tutorial's pointers and its line. The buy pointer is part of the HUD, drawn over the Buy
// button; the merge pointer is a board object, since it slides between the first two mats. The
// step's line sits over the bottom row, where it is read on the way to the Buy button. All start
// hidden: the tutorial shows them when their step comes.
#include "app/HudSceneParts.h"
#include "app/UiSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/LocalizedText.h"
#include "retention/BuyGuide.h"
#include "retention/GuideManager.h"
#include "retention/MergeGuide.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr int kPointerOrder = 200;  // above dragged axes and effects
constexpr engine::Vec3 kPointerScale{0.8f, 0.8f, 1};

GameObject& BuildBuyPointer(Scene& scene, GameObject& buyButton) {
    GameObject& group = ui::Cover(scene, "Guide1", ui::LayerRoot(scene, ui::Layer::Hud));
    auto& guide = group.AddComponent<BuyGuide>();
    guide.buyButton = &buyButton;
    GameObject& anchor = ui::Area(scene, "BuyPointRange", group, {0, 0}, {0, 0});
    guide.PointRangeObj = &anchor;
    // The finger's tip is near the picture's top left corner: the hand hangs below and right of
    // it, tapping the button's right half so the price stays readable.
    GameObject& hand = ui::Area(scene, "BuyPointer", anchor, {70, 10}, {110, 110});
    hand.GetComponent<engine::RectTransform>()->pivot = {0.15f, 0.9f};
    auto& handPicture = hand.AddComponent<engine::Image>();
    handPicture.sprite = ui::PicturePath("guide_hand");
    handPicture.raycastTarget = false;  // a tap on the hand is a tap on the button
    guide.PointObj = &hand;
    group.SetActive(false);
    return group;
}

GameObject& BuildMergePointer(Scene& scene) {
    GameObject& group = scene.CreateObject("Guide2");
    auto& guide = group.AddComponent<MergeGuide>();
    GameObject& anchor = scene.CreateObject("MergePointRange", &group);
    guide.PointRangeObj = &anchor;
    GameObject& hand = scene.CreateObject("MergePointer", &anchor);
    auto& picture = hand.AddComponent<engine::SpriteRenderer>();
    picture.sprite = ui::PicturePath("guide_hand");
    picture.sortingOrder = kPointerOrder;
    hand.SetLocalScale(kPointerScale);
    guide.PointObj = &hand;
    group.SetActive(false);
    return group;
}

}  // namespace

void BuildTutorialObjects(Scene& scene, GameObject& buyButton) {
    auto& tutorial = engine::AddManager<GuideManager>(scene.CreateObject("GuideManager"));
    tutorial.Guide1 = &BuildBuyPointer(scene, buyButton);
    tutorial.Guide2 = &BuildMergePointer(scene);
    // Not under the bottom row: the board keeps clear of that row's pictures and texts, shown or
    // not.
    GameObject& lines = ui::Cover(scene, "GuideLines", ui::LayerRoot(scene, ui::Layer::Hud));
    tutorial.GuideLineAnchor = &ui::Area(scene, "GuideLineAnchor", lines, {0, 0}, {0, 0});
    tutorial.buyButton = &buyButton;
    engine::Text& line =
        ui::LocalizedLabel(scene, "GuideLine", *tutorial.GuideLineAnchor,
                           GuideManager::kBuyFirstLine, {0, 120}, {640, 44}, {.fontSize = 28});
    line.gameObject().SetActive(false);
    tutorial.GuideLine = line.gameObject().GetComponent<engine::LocalizedText>();
}

}  // namespace Quillmoor::Zarvok
