// The shell's part of the main scene: the localization service, analytics and adverts, the sound
// and music players, the tip over the game and the loading screen that covers the start-up.
#include <string>

#include "app/SceneParts.h"
#include "app/UiSceneParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RequiredManagers.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/services/OutsideServices.h"
#include "platform/text/Localization.h"
#include "shell/ADManager.h"
#include "shell/DataManager.h"
#include "shell/GameSettings.h"
#include "shell/Language.h"
#include "shell/LoadingManager.h"
#include "shell/MusicManager.h"
#include "shell/Popups.h"
#include "shell/RAD.h"
#include "shell/SavingFailureTip.h"
#include "shell/SoundManager.h"
#include "shell/TipsManager.h"
#include "shell/UmpManager.h"

namespace Quillmoor::Zarvok {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr const char* kLanguageFolder = "i18n";
constexpr const char* kCompleteLanguage = "en";

std::string Sound(const std::string& name) { return "sounds/" + name; }

// Every language of the table whose text file ships with the game.
void BuildLocalization(Scene& scene) {
    auto& service = engine::AddManager<engine::Localization>(scene.CreateObject("Localization"));
    service.folder = kLanguageFolder;
    service.fallbackLanguage = kCompleteLanguage;
    const engine::Resources* resources = scene.services().resources;
    for (const Plus::LocaleInfo& locale : Plus::AllLocales()) {
        const std::string code(locale.code);
        if (resources != nullptr &&
            resources->Exists(std::string(kLanguageFolder) + "/" + code + ".json"))
            service.supportedLanguages.push_back(code);
    }
}

void BuildAudio(Scene& scene) {
    GameObject& soundObj = scene.CreateObject("SoundManager");
    auto& sound = engine::AddManager<SoundManager>(soundObj);
    sound.audioSource =
        &soundObj.AddComponent<engine::AudioSource>();  // no clip of its own: effects overlap
    sound.btnFX = Sound("button");
    sound.unswapFx = Sound("unswap");
    sound.mergeFx = Sound("merge");
    sound.unlockFx = Sound("unlock");
    sound.levelUpFx = Sound("level_up");
    sound.coinGetFx = Sound("coin_get");
    sound.coinSpendFx = Sound("coin_spend");
    sound.openBoxFx = Sound("open_box");
    sound.moveFx = Sound("move");

    GameObject& musicObj = scene.CreateObject("MusicManager");
    auto& music = engine::AddManager<MusicManager>(musicObj);
    auto& source = musicObj.AddComponent<engine::AudioSource>();
    source.loop = true;
    source.volume = 0.6f;
    music.audioSource = &source;
    music.BGM = {Sound("music_normal"), Sound("music_boost")};
}

// One line over the game, upper middle; the box behind it is fitted to the text on every tip.
// It tells, too, when saving starts to fail during play.
void BuildTips(Scene& scene) {
    GameObject& layer = ui::LayerRoot(scene, ui::Layer::Tips);
    GameObject& holder = scene.CreateObject("TipsManager", &layer);
    auto& tips = engine::AddManager<Plus::TipsManager>(holder);
    GameObject& tip = ui::Area(scene, "TipsUI", holder, {0, 220}, {600, 80});
    engine::Image& background = ui::PictureArea(scene, "TipsBg", tip, "tip_bg", {0, 0}, {300, 72});
    background.type = engine::Image::Type::Sliced;
    engine::Text& message = ui::Label(scene, "TipsTxt", tip, {0, 0}, {600, 60}, {.fontSize = 30});
    tips.TipsUI = &tip;
    tips.backgroundTransform = background.gameObject().GetComponent<engine::RectTransform>();
    tips.messageTransform = &message;
    tip.SetActive(false);
    holder.AddComponent<Plus::SavingFailureTip>();
}

// Covers everything until the start-up has restored the game.
void BuildLoadingScreen(Scene& scene) {
    GameObject& layer = ui::LayerRoot(scene, ui::Layer::Loading);
    GameObject& holder = scene.CreateObject("LoadingManager", &layer);
    auto& loading = engine::AddManager<Plus::LoadingManager>(holder);
    GameObject& screen = ui::Cover(scene, "LoadingUI", holder);
    screen.AddComponent<engine::Image>().sprite = ui::PicturePath("loading_bg");
    ui::PictureArea(scene, "LoadingLogo", screen, "logo", {0, 180}, {420, 420});
    ui::LocalizedLabel(scene, "LoadingTitle", screen, "AppName", {0, -80}, {640, 80},
                       {.fontSize = 52});
    engine::Slider& bar = ui::Bar(scene, "LoadingSlider", screen, "loading_bar_bg",
                                  "loading_bar_fill", {0, -330}, {520, 40});
    loading.UIObj = &screen;
    screen.AddComponent<Popup>().windowClass = "LoadingManager";  // covers, back cannot close it
    loading.mainSlider = &bar;
    loading.sliderImg = bar.fillRect;
    loading.pointTxt =
        &ui::Label(scene, "LoadingPointTxt", screen, {0, -390}, {200, 50}, {.fontSize = 34});
    loading.loadingTxt =
        &ui::Label(scene, "LoadingTxt", screen, {0, -270}, {400, 50}, {.fontSize = 34});
}

// The rewarded-video policy, its slot and the consent step that starts it.
void BuildAdverts(Scene& scene, const engine::OutsideServices& outside,
                  const Plus::GameSettings::RewardedVideo& units) {
    engine::AddManager<Plus::ADManager>(scene.CreateObject("ADManager"));
    auto& slot = engine::AddManager<Plus::RAD>(scene.CreateObject("RAD"));
    slot.adUnitIdHigh = units.adUnitIdHigh;
    slot.adUnitIdMiddle = units.adUnitIdMiddle;
    slot.adUnitIdAll = units.adUnitIdAll;
    slot.keyword = units.keyword;
    slot.sdk = outside.adverts;
    auto& ump = engine::AddManager<Plus::UmpManager>(scene.CreateObject("UmpManager"));
    ump.adverts = outside.adverts;
    ump.consent = outside.consent;
}

}  // namespace

void BuildShellObjects(Scene& scene, const engine::OutsideServices& outside,
                       const Plus::GameSettings& settings) {
    BuildLocalization(scene);
    auto& data = engine::AddManager<Plus::DataManager>(scene.CreateObject("DataManager"));
    data.sdk = outside.analytics;  // closed until the analytics start-up opens it
    BuildAdverts(scene, outside, settings.rewardedVideo);
    BuildAudio(scene);
    BuildTips(scene);
    BuildLoadingScreen(scene);
}

}  // namespace Quillmoor::Zarvok
