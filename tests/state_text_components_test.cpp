// The two text components of the state: a short-number text shortens whatever sets it, and an
// icon keeps beside a text as its length changes.
#include <gtest/gtest.h>

#include "EngineTestScene.h"
#include "platform/engine/Ui.h"
#include "state/TextWithIcon.h"
#include "state/TrimNumberText.h"

namespace Quillmoor::Zarvok {
namespace {

TEST(StateTrimNumberText, ShortensEveryAssignmentAlsoThroughThePlainTextInterface) {
    engine::test::EngineTestScene world;
    auto& label = world.scene->CreateObject("valueTxt").AddComponent<TrimNumberText>();
    world.scene->Start();

    // Scene code holds texts as plain UI texts; the shortening still applies.
    engine::Text* text = label.gameObject().GetComponent<engine::Text>();
    // The lookup by the base type finds the very same object, so every SetText below goes through
    // the base interface.
    ASSERT_EQ(text, &label);
    // 1234567 is 1.234567 million, shown with one decimal and its suffix as 1.2M; 999 stays below
    // the first suffix and keeps its digits.
    text->SetText("1234567");
    EXPECT_EQ(text->text(), "1.2M");
    text->SetText("999");
    EXPECT_EQ(text->text(), "999");
    text->SetText("2.5e57");
    EXPECT_EQ(text->text(), "2.500");
    label.UpdateText();  // once more on the shown text: it stays
    EXPECT_EQ(text->text(), "2.500");
}

TEST(StateTrimNumberText, ClonesShortenToo) {
    engine::test::EngineTestScene world;
    auto& original = world.scene->CreateObject("template");
    original.AddComponent<TrimNumberText>();
    world.scene->Start();
    auto* copy = world.scene->Instantiate(original).GetComponent<engine::Text>();
    ASSERT_NE(copy, nullptr);
    // The text is set only on the copy, through the base type: 45000 / 1000 gives 45.0K, the zero
    // decimal kept.
    copy->SetText("45000");
    EXPECT_EQ(copy->text(), "45.0K");
}

struct IconCase {
    const char* text;
    int fontSize;
    // Picks the sign of the last factor: negative when true.
    bool isLeft;
    float x;  // (10 + characters × font size × 0.5) × ±0.5
};

TEST(StateTextWithIcon, TheIconMovesOutByHalfTheTextsEstimatedWidth) {
    // 12.3K at size 40 gives (10 + 5 × 40 × 0.5) × 0.5 = 55. The empty text leaves only the 10, so
    // 5. The three Japanese characters give (10 + 30) × -0.5 = -20; counting their 9 UTF-8 bytes
    // would give -50.
    const IconCase cases[] = {
        {"12.3K", 40, false, 55},  // 5 characters
        {"12.3K", 40, true, -55},
        {"", 30, false, 5},
        {"日本語", 20, true, -20},  // characters, not bytes
    };
    for (const auto& c : cases) {
        // Two cases share the text 12.3K, so in a failure the sign of the expected x tells them
        // apart.
        SCOPED_TRACE(c.text);
        engine::test::EngineTestScene world;
        auto& holder = world.scene->CreateObject("coins");
        auto& icon = world.scene->CreateObject("icon", &holder);
        // Starts off zero on each axis, so the zeros expected for y and z show that the update
        // overwrites them rather than leaving them alone.
        icon.SetLocalPosition({1, 2, 3});
        auto& text = holder.AddComponent<engine::Text>();
        text.fontSize = c.fontSize;
        text.SetText(c.text);
        auto& follower = holder.AddComponent<TextWithIcon>();
        follower.icon = &icon;
        follower.text = &text;
        follower.isLeft = c.isLeft;
        world.scene->Start();
        follower.UpdateIconPosition();
        EXPECT_FLOAT_EQ(icon.localPosition().x, c.x);
        EXPECT_FLOAT_EQ(icon.localPosition().y, 0);
        EXPECT_FLOAT_EQ(icon.localPosition().z, 0);
    }
}

// The references must be remapped to the cloned objects when the holder is instantiated; a copy
// that kept the old pointers would move the original's icon.
TEST(StateTextWithIcon, AClonePointsAtItsOwnIconAndText) {
    engine::test::EngineTestScene world;
    auto& holder = world.scene->CreateObject("coins");
    auto& icon = world.scene->CreateObject("icon", &holder);
    auto& text = holder.AddComponent<engine::Text>();
    auto& follower = holder.AddComponent<TextWithIcon>();
    follower.icon = &icon;
    follower.text = &text;
    world.scene->Start();
    auto& copy = world.scene->Instantiate(holder);
    auto* copied = copy.GetComponent<TextWithIcon>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text, copy.GetComponent<engine::Text>());
    ASSERT_NE(copied->icon, nullptr);
    EXPECT_NE(copied->icon, &icon);
    copied->text->SetText("1000000");
    copied->UpdateIconPosition();
    // Font size and side are left at their defaults, which this expects to be 32 and right: (10 +
    // 112) × 0.5 = 61.
    EXPECT_FLOAT_EQ(copied->icon->localPosition().x, (10 + 7 * 32 * 0.5f) * 0.5f);
    EXPECT_FLOAT_EQ(icon.localPosition().x, 0) << "the original's icon stays";
}

}  // namespace
}  // namespace Quillmoor::Zarvok
