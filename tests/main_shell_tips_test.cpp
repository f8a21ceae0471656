// Tips over the game: one at a time, in order, a tip that waited more than 2 seconds dropped, the
// box behind the text fitted to it.
#include <string>

#include "MainSceneFixture.h"
#include "platform/engine/Ui.h"
#include "shell/TipsManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Plus::TipsManager;

class Tips : public MainSceneTest {
protected:
    void SetUp() override { StartGame(); }
    TipsManager& tips() { return TipsManager::Get(); }
    std::string shownText() { return Shown("TipsUI") ? tips().messageTransform->text() : ""; }
};

TEST_F(Tips, OfThreeTipsAskedInOneFrameOnlyTheFirstIsShown) {
    for (const char* text : {"first", "second", "third"}) tips().ShowMessage(text, 2);
    game().RunFrames(1);
    EXPECT_EQ(shownText(), "first");
    EXPECT_TRUE(tips().show());

    game().Advance(2.05);  // shown for its 2 seconds, now fading
    EXPECT_EQ(shownText(), "first");
    EXPECT_FALSE(tips().show());
    game().Advance(0.7);  // faded out 2.75 s after the request: the others waited too long
    EXPECT_EQ(shownText(), "");
    EXPECT_FALSE(tips().isShowing);
    EXPECT_TRUE(tips().queue.empty());
}

TEST_F(Tips, ATipAskedOneSecondBeforeTheFadeEndsIsShownNext) {
    tips().ShowMessage("first", 2);
    game().Advance(1.75);
    tips().ShowMessage("second", 2);
    game().Advance(0.98);
    EXPECT_EQ(shownText(), "first");
    game().Advance(0.05);
    EXPECT_EQ(shownText(), "second");
}

TEST_F(Tips, TheBoxFollowsTheWidthOfEachText) {
    tips().ShowMessage("A much longer tip than the one that follows it", 0.1f);
    game().RunFrames(1);
    const float longWidth = tips().backgroundTransform->sizeDelta.x;
    game().Advance(1);
    tips().ShowMessage("Short", 0.1f);
    game().RunFrames(1);
    const float shortWidth = tips().backgroundTransform->sizeDelta.x;
    EXPECT_EQ(shownText(), "Short");
    EXPECT_GT(longWidth, shortWidth + 200);
    EXPECT_GT(shortWidth, TipsManager::kBackgroundPadding);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
