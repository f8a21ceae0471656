#pragma once
// Rewarded videos for tests of the screens that offer them: the advertising SDK's start answered
// and a video loaded, so that isRADReady holds; then the player watching it to the reward.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "fakes/FakeOutsideServices.h"
#include "platform/engine/HeadlessGame.h"

namespace Quillmoor::Zarvok::test {

// A video ready to show, in a game that has started.
inline std::shared_ptr<engine::test::FakeRewardedAd> LoadVideo(
    engine::HeadlessGame& game, engine::test::FakeOutsideServices& outside) {
    EXPECT_EQ(outside.adverts.initializations.size(), 1u);
    if (outside.adverts.initializations.empty()) return nullptr;
    outside.adverts.initializations[0]();
    game.RunFrames(1);
    EXPECT_FALSE(outside.adverts.loads.empty());
    if (outside.adverts.loads.empty()) return nullptr;
    auto ad = std::make_shared<engine::test::FakeRewardedAd>();
    outside.adverts.loads.back().answer(ad, std::nullopt);
    game.RunFrames(1);
    return ad;
}

// The video asked for is watched to its reward.
inline void WatchToTheReward(engine::HeadlessGame& game, engine::test::FakeRewardedAd& ad) {
    ASSERT_TRUE(ad.earnedReward) << "no video was shown";
    ad.earnedReward();
    game.RunFrames(1);
}

}  // namespace Quillmoor::Zarvok::test
