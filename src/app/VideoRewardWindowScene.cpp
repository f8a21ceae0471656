// The video reward window: over a dark backdrop, without a panel, the title, the first line ("you
// received"), the reward's icon in its frame on a glow, its count, then the second line. The icons
// that fly burst from the reward's picture, which the lines keep clear of.
// Every part starts hidden; the window shows what its mode needs.
#include <string>

#include "app/WindowKit.h"
#include "app/WindowRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "screens/GetVideoRewardAnime.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr engine::Vec2 kIconCentre{0, 60};
constexpr engine::Vec2 kIconSize{150, 150};

GameObject& Icon(Scene& scene, const std::string& name, GameObject& frame,
                 const std::string& picture) {
    return ui::PictureArea(scene, name, frame, picture, {0, 0}, kIconSize).gameObject();
}

void BuildVideoRewardWindow(const WindowSite& site) {
    Scene& scene = site.scene;
    auto built = ui::NewWindow<GetVideoRewardAnime>(
        scene, {.panel = {.name = "GetVideoRewardPanel", .size = {640, 760}, .picture = ""}});
    GetVideoRewardAnime& window = built.manager;
    GameObject& panel = built.parts.panel;
    window.lightImg =
        &ui::PictureArea(scene, "lightImg", panel, "glow", kIconCentre, {460, 460}).gameObject();
    window.rewardImg =
        &ui::PictureArea(scene, "rewardImg", panel, "btn_round", kIconCentre, {220, 220})
             .gameObject();
    window.coinIcon = &Icon(scene, "coinIcon", *window.rewardImg, "coin");
    window.speedIcon = &Icon(scene, "speedIcon", *window.rewardImg, "speed");
    window.rubyIcon = &Icon(scene, "rubyIcon", *window.rewardImg, "ruby");
    window.pointIcon = &Icon(scene, "pointIcon", *window.rewardImg, "star");
    window.rewardCountTxt =
        &ui::Label(scene, "rewardCountTxt", panel, {0, -145}, {560, 80}, theme::kBigNumber);
    window.title = &ui::LocalizedLabel(scene, "title", panel, "TitleGetVideoRewardAnime", {0, 335},
                                       {600, 90}, {.fontSize = 60, .color = theme::kGold})
                        .gameObject();
    window.detailTxt1 =
        &ui::LocalizedLabel(scene, "detailTxt1", panel, "TxtGetVideoRewardAnimeDetail1", {0, 255},
                            {600, 60}, theme::kSubTitle)
             .gameObject();
    window.detailTxt2 =
        &ui::LocalizedLabel(scene, "detailTxt2", panel, "TxtGetVideoRewardAnimeDetail2", {0, -240},
                            {600, 60}, theme::kSubTitle)
             .gameObject();
    for (GameObject* part : {window.lightImg, window.rewardImg, window.title, window.detailTxt1,
                             window.detailTxt2, &window.rewardCountTxt->gameObject()})
        part->SetActive(false);
}

const WindowRegistration<GetVideoRewardAnime> registered{600, BuildVideoRewardWindow};

}  // namespace

}  // namespace Quillmoor::Zarvok
