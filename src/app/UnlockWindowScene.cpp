// The unlock window: over a dark backdrop, a panel where two copies of the merged axe fly into the
// new one above its stand, under the title; the close and share buttons appear when the show is
// over. It opens without the common window motion and starts hidden.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "board/UnlockNewAxeWindow.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/RightToLeftRow.h"
#include "shell/ShareManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kAxeSize{200, 200};

engine::Image& AxePicture(Scene& scene, const std::string& name, GameObject& panel,
                          engine::Vec2 size) {
    engine::Image& picture = ui::PictureArea(scene, name, panel, "axe_placeholder", {0, 40}, size);
    picture.gameObject().SetActive(false);
    return picture;
}

// The close and the share button side by side under the stand, hidden until the show ends.
ui::ButtonLook WindowButton(const std::string& name, int place, const std::string& picture,
                            const std::string& captionKey) {
    return {.name = name,
            .picture = picture,
            .position = ui::InRow(place, 2, 270, {0, -315}),
            .size = {230, 96},
            .captionKey = captionKey};
}

// Under the stand: the new axe's name, then the coins one such axe earns.
void BuildAxeInfo(Scene& scene, GameObject& panel, UnlockNewAxeWindow& window) {
    GameObject& info = ui::Area(scene, "UnlockAxeInfo", panel, {0, -222}, {600, 96});
    info.AddComponent<engine::RightToLeftRow>();
    window.axeNameTxt = &ui::Label(scene, "UnlockAxeName", info, {0, 22}, {600, 46},
                                   {.fontSize = 36, .color = theme::kGold});
    ui::LocalizedLabel(scene, "UnlockEarningCaption", info, "TxtEarning", {-80, -24}, {220, 40},
                       {.fontSize = 28, .align = engine::Text::Align::Right});
    ui::PictureArea(scene, "UnlockEarningCoin", info, "coin", {52, -24}, {36, 36});
    window.axeEarningTxt = &ui::NumberLabel(scene, "UnlockEarningTxt", info, {150, -24}, {150, 40},
                                            {.fontSize = 30, .align = engine::Text::Align::Left});
    info.SetActive(false);
    window.axeInfoObj = &info;
}

void BuildUnlockWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<UnlockNewAxeWindow>(
        scene,
        {.rootName = "UnlockNewAxeUI",
         // Dark enough that the coins the board keeps paying out do not show through.
         .backdrop = theme::kDeepBackdrop,
         .panel = {.name = "UnlockPanel", .position = {0, 60}, .size = {640, 760}, .picture = ""}});
    UnlockNewAxeWindow& window = built.manager;
    GameObject& panel = built.parts.panel;
    window.mergeLightObj =
        &ui::PictureArea(scene, "MergeLight", panel, "merge_light", {0, 40}, {600, 180})
             .gameObject();
    window.matObj =
        &ui::PictureArea(scene, "AxeStand", panel, "axe_stand", {0, -120}, {320, 110}).gameObject();
    window.lightObj = &ui::PictureArea(scene, "NewAxeGlow", panel, "glow", {0, 40}, {440, 440});
    window.lightcolor = theme::AxeGlowBands();
    window.left = &AxePicture(scene, "LeftAxe", panel, kAxeSize);
    window.right = &AxePicture(scene, "RightAxe", panel, kAxeSize);
    window.center = &AxePicture(scene, "NewAxe", panel, {260, 260});
    window.titleObj = &ui::LocalizedLabel(scene, "UnlockTitle", panel, "TitleNewPlaner", {0, 300},
                                          {600, 80}, {.fontSize = 56, .color = theme::kGold})
                           .gameObject();
    window.subTitleObj = &ui::LocalizedLabel(scene, "UnlockSubTitle", panel, "TxtUnlockPlane",
                                             {0, 235}, {600, 50}, theme::kSubTitle)
                              .gameObject();
    BuildAxeInfo(scene, panel, window);
    GameObject& best =
        ui::PictureArea(scene, "BestBadge", panel, "best_badge", {190, 170}, {150, 80})
            .gameObject();
    ui::LocalizedLabel(scene, "BestBadgeText", best, "TxtBest", {0, 0}, {140, 60},
                       {.fontSize = 30});
    window.bestObj = &best;
    window.closeBtn = &ui::CloseButton(scene, built.parts, panel,
                                       WindowButton("CloseBtn", 0, "btn_green", "BtnClose"),
                                       "UnlockNewAxeWindow.UIHide", [&window] { window.UIHide(); });
    window.closeBtn->SetActive(false);
    window.shareBtn =
        &ui::CaptionedButton(scene, panel, WindowButton("ShareBtn", 1, "btn_blue", "BtnShare"),
                             "ShareManager.ShareImg", [] { Plus::ShareManager::Get().ShareImg(); });
    window.shareBtn->SetActive(false);
}

const WindowRegistration<UnlockNewAxeWindow> registered{100, BuildUnlockWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
