// Every window in every language, at the desktop's 540 × 960 and on a taller and a wider phone:
// the labels drawn with the real fonts keep inside their boxes, the screen and the pictures they
// sit on, clear of each other, at a readable size, with lines that break between words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StandInScene.h"
#include "platform/desktop/SdlRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/UiLayout.h"
#include "platform/text/Localization.h"
#include "retention/ExtraBoxManager.h"
#include "retention/MissionManager.h"
#include "retention/MissionRewardAnime.h"
#include "screens/AxeShopManager.h"
#include "screens/GetVideoRewardAnime.h"
#include "screens/LevelUpBonus.h"
#include "screens/OfflineEarning.h"
#include "screens/PlayerInfo.h"
#include "sdl_hud_draw.h"
#include "sdl_layout_faults.h"
#include "shell/Language.h"
#include "shell/Popups.h"
#include "shell/RateUsManger.h"

namespace Quillmoor::Zarvok::test {
namespace {

struct Shape {
    const char* name;
    engine::ScreenSize screen;
};

class LayoutCheckTest : public BoardTest,
                        public ::testing::WithParamInterface<Shape>,
                        protected engine::sdl::test::GameAssetsCanvas {
protected:
    LayoutCheckTest() : GameAssetsCanvas(GetParam().screen.width, GetParam().screen.height) {}
    void SetUp() override { ASSERT_TRUE(session_.ok()) << session_.failure(); }

    void Start() {
        // The windows of the desktop's stand-in services too.
        beforeFirstFrame = [this] {
            BuildHouseVideo(scene());
            BuildConsentWindow(scene());
        };
        engine::HeadlessOptions options = MainSceneOptions();
        options.screen = GetParam().screen;
        StartOn(
            Board({14, 12, 12, 9, 7, 7, 5, 3, 2, 1}).Unlocked(14).Coins("12345678"),
            [](engine::Preferences& store) {
                store.SetInt("rubies", 12345);
                store.SetInt("AutoShowRate", 1);
                // A chest far behind the best axe, with points its upgrade would lose.
                store.SetInt("expLevel", 3);
                store.SetInt("expHave", 37);
            },
            options);
        game().Advance(0.5);
    }

    // The faults of what is on screen now, each named with the view and the language.
    void Check(const std::string& view, const std::string& code, const char* locale,
               std::vector<std::string>& faults) {
        renderer_.Render(scene(), 0);
        const engine::Rect screen{0, 0, static_cast<float>(GetParam().screen.width),
                                  static_cast<float>(GetParam().screen.height)};
        std::vector<DrawnLabel> labels;
        for (const DrawnLabel& label : renderer_.ui().drawnTexts())
            if (windowRoot_ == nullptr || label.text->gameObject().IsDescendantOf(*windowRoot_))
                labels.push_back(label);
        const float pixelsPerUnit = engine::CanvasScaleFactor(*scene().canvas(), scene().screen());
        for (const std::string& fault : LayoutFaults(labels, screen, pixelsPerUnit, locale))
            faults.push_back(code + " " + view + ": " + fault);
    }

    // A window shown as the game shows it, with the texts it fills in on opening, where it has
    // an opening of its own; otherwise by its root.
    static void Open(Popup& window) {
        const std::string& name = window.windowClass;
        if (name == "MissionRewardAnime")
            MissionRewardAnime::Get().UIShow(0);
        else if (name == "RateUsManger")
            Plus::RateUsManger::Get().RateUIShow();
        else if (name == "LevelUpBonus")
            LevelUpBonus::Get().ShowLevelUpBonus(5);
        else if (name == "OfflineEarning")
            OfflineEarning::Get().ShowEarnedCoins(7200);
        else if (name == "GetVideoRewardAnime")
            GetVideoRewardAnime::Get().UIShow(0, 0);
        else if (name == "AxeShopManager")
            AxeShopManager::Get().UIShow();  // on the page of the best row, locks included
        else if (name == "MissionManager")
            MissionManager::Get().UIShow();  // the rows filled
        else if (name == "PlayerInfo")
            PlayerInfo::Get().UIShow();
        else if (name == "ExtraBoxManager")
            ExtraBoxManager::Get().UIShow();  // on its main panel, the upgrade one put away
        else
            window.Open();
    }

    std::vector<Popup*> Windows() {
        std::vector<Popup*> windows;
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            scene().GetRoot(i)->GetComponentsInChildren(windows, true);
        return windows;
    }

    const engine::GameObject* windowRoot_ = nullptr;
};

TEST_P(LayoutCheckTest, EveryWindowInEveryLanguageShowsItsTextsWhole) {
    Start();
    const std::vector<Popup*> windows = Windows();
    ASSERT_GE(windows.size(), 15u);
    std::vector<std::string> faults;
    for (int i = 0; i < Plus::kLanguageCount; ++i) {
        const auto language = static_cast<Plus::Language>(i);
        ASSERT_TRUE(Plus::ChangeLanguage(language));
        const std::string code(Plus::Locale(language).code);
        const char* locale = engine::FontNeeds(engine::ScriptOfLanguage(code)).language;
        windowRoot_ = nullptr;
        game().RunFrames(1);
        Check("main screen", code, locale, faults);
        for (Popup* window : windows) {
            Open(*window);
            game().Advance(2);
            windowRoot_ = &window->gameObject();
            Check(window->windowClass, code, locale, faults);
            if (window->windowClass == "ExtraBoxManager") {
                ExtraBoxManager& box = ExtraBoxManager::Get();
                box.ShowWindow();  // the chest's upgrade panel, with its warning
                game().Advance(2);
                EXPECT_TRUE(box.upgradeWarnTxt->gameObject().activeInHierarchy()) << code;
                Check("ExtraBoxManager upgrade", code, locale, faults);
            }
            windowRoot_ = nullptr;
            window->gameObject().SetActive(false);
        }
    }
    std::string all;
    for (const std::string& fault : faults) all += fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutCheckTest,
                         ::testing::Values(Shape{"Desktop540x960", {540, 960}},
                                           Shape{"Tall540x1170", {540, 1170}},
                                           Shape{"Wide720x960", {720, 960}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Quillmoor::Zarvok::test
