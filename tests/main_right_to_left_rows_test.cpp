// Rows of an icon and its text (the HUD's counters, the shop's counters and price buttons, a
// mission's reward) stand mirrored while the language is written right to left, and as built in
// every other language: at a change of language, in a window shown after the change, and from the
// start of a game whose stored language is Arabic.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "main_board_support.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ui.h"
#include "platform/engine/UiLayout.h"
#include "retention/MissionItem.h"
#include "retention/MissionManager.h"
#include "screens/AxeShopCells.h"
#include "screens/AxeShopManager.h"
#include "shell/Language.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::Language;

// Where a UI object stands across its parent.
struct Place {
    float anchorMin = 0, anchorMax = 0, pivot = 0, x = 0;
    bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << "anchors " << p.anchorMin << ".." << p.anchorMax << " pivot " << p.pivot << " x "
               << p.x;
}

Place PlaceOf(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return {rect->anchorMin.x, rect->anchorMax.x, rect->pivot.x, rect->anchoredPosition.x};
}

Place Mirrored(const Place& p) { return {1 - p.anchorMax, 1 - p.anchorMin, 1 - p.pivot, -p.x}; }

class RightToLeftRows : public BoardTest {
protected:
    // The icons and texts of the rows, the HUD's first, then the shop's (its first axe row's).
    std::vector<engine::GameObject*> HudParts() {
        return {&Object("CoinsBarIcon"), &Object("CoinsTxt"), &Object("RubiesBarIcon"),
                &Object("rubiesTxt")};
    }
    std::vector<engine::GameObject*> ShopParts() {
        AxeShopCell& row = *AxeShopManager::Get().AxeShopCellList.at(0);
        return {&Object("ShopCoinIcon"),  &Object("ShopCoinsText"),    &row.currency->gameObject(),
                &row.price->gameObject(), &row.AxeImage->gameObject(), row.buyBtn};
    }
    static std::vector<Place> Places(const std::vector<engine::GameObject*>& parts) {
        std::vector<Place> places;
        for (const engine::GameObject* part : parts) places.push_back(PlaceOf(*part));
        return places;
    }
    static std::vector<Place> MirroredAll(const std::vector<Place>& places) {
        std::vector<Place> mirrored;
        for (const Place& place : places) mirrored.push_back(Mirrored(place));
        return mirrored;
    }
    // The first mission row's reward: the ruby and its count.
    std::vector<engine::GameObject*> MissionParts() {
        engine::GameObject& count =
            MissionManager::Get().MissionList.at(0)->gemNumTxt->gameObject();
        return {count.parent()->GetChild(0), &count};
    }
    void OpenShop() {
        ASSERT_TRUE(game().Press("ShopBtn"));
        game().Advance(0.4);
        ASSERT_TRUE(AxeShopManager::Get().IsOpen());
    }
    void CloseShop() {
        ASSERT_TRUE(game().Back());
        game().Advance(0.6);
        ASSERT_FALSE(AxeShopManager::Get().IsOpen());
    }
};

TEST_F(RightToLeftRows, MirrorAtEachChangeOfDirectionAndInAWindowShownAfterIt) {
    StartOn(Board({1, 0, 0, 0, 0}));
    OpenShop();
    const std::vector<Place> hud = Places(HudParts()), shop = Places(ShopParts());
    CloseShop();
    ASSERT_NE(hud, MirroredAll(hud)) << "nothing here would move";

    struct Step {
        Language language;
        bool mirrored;
    };
    for (const Step step :
         {Step{Language::Arabic, true}, Step{Language::Arabic, true}, Step{Language::French, false},
          Step{Language::Arabic, true}, Step{Language::English, false}}) {
        SCOPED_TRACE(Plus::Locale(step.language).name);
        ASSERT_TRUE(Plus::ChangeLanguage(step.language));
        EXPECT_EQ(Places(HudParts()), step.mirrored ? MirroredAll(hud) : hud);
        OpenShop();  // closed at the change: it catches up as it shows
        EXPECT_EQ(Places(ShopParts()), step.mirrored ? MirroredAll(shop) : shop);
        CloseShop();
    }
}

TEST_F(RightToLeftRows, StandMirroredFromTheStartOfAGameStoredInArabic) {
    StartOn(Board({1, 0, 0, 0, 0}));
    OpenShop();
    const std::vector<Place> hud = Places(HudParts()), shop = Places(ShopParts()),
                             missions = Places(MissionParts());
    store().SetString("userlanguage", "Arabic");
    Restart();
    game().Advance(3);
    EXPECT_EQ(Places(HudParts()), MirroredAll(hud));
    OpenShop();
    EXPECT_EQ(Places(ShopParts()), MirroredAll(shop));
    CloseShop();
    ASSERT_TRUE(game().PressOperation("MainUIManager.OpenMissionUI"));
    game().Advance(0.4);
    EXPECT_EQ(Places(MissionParts()), MirroredAll(missions));
}

// Rows and grids read in order: the first of each pair stands left of the second in English and
// right of it in Arabic (a career row's name and value, the calendar's days, the settings'
// switches and links, the shop's page arrows, the chest's axe before and after its upgrade: the
// arrow between them turns with the text).
TEST_F(RightToLeftRows, RowsAndGridsThatReadInOrderMirrorInArabic) {
    StartOn(Board({1, 0, 0, 0, 0}));
    const std::pair<const char*, const char*> inOrder[] = {
        {"PlayerInfoEarningName", "PlayerInfoEarning"},
        {"PlayerInfoTotalName", "PlayerInfoTotal"},
        {"DailyRewardCell1", "DailyRewardCell2"},
        {"DailyRewardCell5", "DailyRewardCell6"},
        {"soundBtn", "musicBtn"},
        {"musicBtn", "noticeBtn"},
        {"HomePageBtn", "FacebookBtn"},
        {"ShopPrevBtn", "ShopNextBtn"},
        {"axeImage01", "axeImage02"},
    };
    const auto middle = [this](const char* name) {
        return engine::UiScreenRect(Object(name)).center().x;
    };
    // Their windows shown, so that the rows follow each change at once.
    for (const auto& [first, second] : inOrder)
        for (engine::GameObject* o = &Object(first); o != nullptr; o = o->parent())
            o->SetActive(true);
    for (const Language language : {Language::English, Language::Arabic, Language::German}) {
        const bool rightToLeft = language == Language::Arabic;
        ASSERT_TRUE(Plus::ChangeLanguage(language));
        game().RunFrames(1);
        for (const auto& [first, second] : inOrder)
            EXPECT_EQ(middle(first) > middle(second), rightToLeft)
                << Plus::Locale(language).name << ": " << first << " and " << second;
    }
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
