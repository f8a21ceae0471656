// The unlock window: over a dark backdrop, a panel where two copies of the merged axe fly into the
// new one above its stand, under the title; the close and share buttons appear when the show is
// over. It opens without the common window motion and starts hidden.
#include <string>

#include "app/HudSceneParts.h"
#include "app/SceneColours.h"
#include "app/UiSceneParts.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ui.h"
#include "screens/Popups.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Color kBackdrop{0, 0, 0, 0.7f};
constexpr engine::Vec2 kAxeSize{200, 200};

engine::Image& AxePicture(Scene& scene, const std::string& name, GameObject& panel,
                          engine::Vec2 size) {
    engine::Image& picture = ui::PictureArea(scene, name, panel, "axe_placeholder", {0, 40}, size);
    picture.gameObject().SetActive(false);
    return picture;
}

GameObject& WindowButton(Scene& scene, const std::string& name, GameObject& panel, float x,
                         const std::string& picture, const std::string& captionKey,
                         std::string operation, std::function<void()> onClick) {
    GameObject& button = ui::ButtonArea(scene, name, panel, picture, {x, -290}, {230, 96},
                                        std::move(operation), std::move(onClick));
    ui::LocalizedLabel(scene, name + "Caption", button, captionKey, {0, 0}, {210, 60},
                       {.fontSize = 34});
    button.SetActive(false);
    return button;
}

}  // namespace

void BuildUnlockWindow(Scene& scene) {
    GameObject& holder =
        scene.CreateObject("UnlockNewAxeWindow", &ui::LayerRoot(scene, ui::Layer::Windows));
    auto& window = holder.AddComponent<UnlockNewAxeWindow>();
    GameObject& root = ui::Cover(scene, "UnlockNewAxeUI", holder);
    root.AddComponent<engine::Image>().color = kBackdrop;
    window.UIObj = &root;

    GameObject& panel = ui::Area(scene, "UnlockPanel", root, {0, 60}, {640, 760});
    window.mergeLightObj =
        &ui::PictureArea(scene, "MergeLight", panel, "merge_light", {0, 40}, {600, 180})
             .gameObject();
    window.matObj =
        &ui::PictureArea(scene, "AxeStand", panel, "axe_stand", {0, -120}, {320, 110}).gameObject();
    window.lightObj = &ui::PictureArea(scene, "NewAxeGlow", panel, "glow", {0, 40}, {440, 440});
    window.lightcolor = AxeGlowBands();
    window.left = &AxePicture(scene, "LeftAxe", panel, kAxeSize);
    window.right = &AxePicture(scene, "RightAxe", panel, kAxeSize);
    window.center = &AxePicture(scene, "NewAxe", panel, {260, 260});
    window.titleObj = &ui::LocalizedLabel(scene, "UnlockTitle", panel, "TitleNewPlaner", {0, 300},
                                          {600, 80}, {.fontSize = 56, .color = {1, 0.85f, 0.3f, 1}})
                           .gameObject();
    window.subTitleObj = &ui::LocalizedLabel(scene, "UnlockSubTitle", panel, "TxtUnlockPlane",
                                             {0, 235}, {600, 50}, {.fontSize = 32})
                              .gameObject();
    GameObject& best =
        ui::PictureArea(scene, "BestBadge", panel, "best_badge", {190, 170}, {150, 80})
            .gameObject();
    ui::LocalizedLabel(scene, "BestBadgeText", best, "TxtBest", {0, 0}, {140, 60},
                       {.fontSize = 30});
    window.bestObj = &best;
    window.closeBtn = &WindowButton(scene, "CloseBtn", panel, -135, "btn_green", "BtnClose",
                                    "UnlockNewAxeWindow.UIHide", [&window] { window.UIHide(); });
    // Sharing the new axe's picture comes with the share service; until then the button only shows.
    auto& popup = root.AddComponent<Popup>();
    popup.windowClass = "UnlockNewAxeWindow";
    popup.closeButton = window.closeBtn->GetComponent<engine::Button>();
    window.shareBtn = &WindowButton(scene, "ShareBtn", panel, 135, "btn_blue", "BtnShare",
                                    "ShareManager.ShareImg", {});
    root.SetActive(false);
}

}  // namespace Quillmoor::Zarvok
