// A change of language in the settings rewrites every text shown, on the main screen and in every
// window opened so far, in the very next frame: the game looks exactly as one started in the new
// language after the same steps, the earning rate's unit and the mission list included.
#include <map>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "app/UiSceneParts.h"
#include "main_board_support.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Ui.h"
#include "platform/text/Localization.h"
#include "platform/text/LocalizedText.h"
#include "shell/Popups.h"

namespace Quillmoor::Zarvok::test {
namespace {

// The windows a player opens from the main screen, each closed again by back.
constexpr const char* kWindowOpeners[] = {
    "MainUIManager.OpenMissionUI", "MainUIManager.OpenPlayerInfoUI", "MainUIManager.OpenAxeShopUI",
    "MainUIManager.OpenSpeedUpUI", "MainUIManager.OpenSettingUI",
};

class LanguageChangeTest : public BoardTest {
protected:
    // A later board, every window opened once and closed again, in `language`.
    void PlayIn(const std::string& language) {
        StartOn(Board({9, 7, 7, 5, 3, 2, 1}).Unlocked(9).Coins("123456"),
                [&language](engine::Preferences& store) {
                    store.SetString("userlanguage", language);
                    store.SetInt("rubies", 500);
                    store.SetInt("AutoShowRate", 1);
                    TakeTodaysDailyReward(store);
                });
        game().Advance(1);
        for (const char* opener : kWindowOpeners) {
            ASSERT_TRUE(game().PressOperation(opener)) << opener;
            game().Advance(1);
            game().Back();
            game().Advance(1);
        }
    }

    void OpenLanguageWindow() {
        ASSERT_TRUE(game().PressOperation("MainUIManager.OpenSettingUI"));
        game().Advance(1);
        ASSERT_TRUE(game().PressOperation("SettingManager.OpenTrans"));
        game().Advance(1);
    }

    // Every text of the scene, shown or not, by its place in the hierarchy; but the loading
    // screen's, which shows only while the game starts, and those of localized labels never
    // shown yet (not yet registered), which take the language of the moment when they first show.
    std::map<std::string, std::string> Texts() {
        std::map<std::string, std::string> texts;
        std::vector<engine::Text*> all;
        for (std::size_t i = 0; i < scene().rootCount(); ++i)
            scene().GetRoot(i)->GetComponentsInChildren(all, true);
        const engine::GameObject& loading = ui::LayerRoot(scene(), ui::Layer::Loading);
        for (const engine::Text* text : all) {
            if (text->gameObject().IsDescendantOf(loading)) continue;
            const auto* localized = text->gameObject().GetComponent<engine::LocalizedText>();
            if (localized != nullptr && !engine::Localization::Get().IsRegistered(*localized))
                continue;
            std::string path;
            for (const engine::GameObject* o = &text->gameObject(); o; o = o->parent())
                path = o->name() + "#" + std::to_string(o->GetSiblingIndex()) + "/" + path;
            texts[path] = text->text();
        }
        return texts;
    }
};

TEST_F(LanguageChangeTest, TheNewLanguageShowsInEveryTextTheNextFrame) {
    for (const char* language : {"Japanese", "Arabic", "German"}) {
        SCOPED_TRACE(language);
        PlayIn(language);
        OpenLanguageWindow();
        game().RunFrames(1);
        const std::map<std::string, std::string> fresh = Texts();

        PlayIn("English");
        OpenLanguageWindow();
        ASSERT_TRUE(game().PressOperation(std::string("Flag.") + language));
        game().RunFrames(1);
        const std::map<std::string, std::string> switched = Texts();

        int compared = 0;
        for (const auto& [path, text] : switched) {
            const auto it = fresh.find(path);
            if (it == fresh.end()) continue;
            ++compared;
            EXPECT_EQ(text, it->second) << path;
        }
        EXPECT_GT(compared, 100);
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
