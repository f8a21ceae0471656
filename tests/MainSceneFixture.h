#pragma once
// The main scene as a player meets it, for tests: built by BuildMainScene on a memory store and a
// virtual clock starting 2026-03-05 10:00:00, with recording outside SDKs (`outside`), and with
// its first frame (the start-up) already run.
// A test may fill the store first (a saved game), reach into the scene before its first frame,
// restart on the same store, press buttons by name, drag objects and read the store, the log and
// the audio record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainScene.h"
#include "fakes/FakeOutsideServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Scene.h"
#include "state/GameDataManager.h"

namespace Quillmoor::Zarvok::test {

inline constexpr double kStartTime = 1772704800;  // 2026-03-05 10:00:00

// A save whose daily reward was taken on the launch day of kStartTime: the calendar stays closed.
inline void TakeTodaysDailyReward(engine::Preferences& store) {
    store.SetString("dailyRewardTime", "3_5");
}

inline engine::HeadlessOptions MainSceneOptions() {
    engine::HeadlessOptions options;
    options.startTime = kStartTime;
    options.seed = 1;
    options.onBack = PressBack;
    return options;
}

// Writes `entries` (keys with their values, as AllEntries lists them) into `store`.
inline void WriteEntries(engine::Preferences& store,
                         const std::vector<engine::Preferences::Entry>& entries) {
    for (const auto& entry : entries) {
        if (entry.isInt)
            store.SetInt(entry.key, entry.intValue);
        else
            store.SetString(entry.key, entry.stringValue);
    }
}

// A memory store holding the same keys and values as `from`.
inline std::unique_ptr<engine::Preferences> CopyOfStore(const engine::Preferences& from) {
    auto copy = engine::MakeMemoryPreferences();
    WriteEntries(*copy, from.AllEntries());
    return copy;
}

class MainSceneTest : public ::testing::Test {
protected:
    using StorePreparation = std::function<void(engine::Preferences&)>;

    // Starts the main scene and runs its first frame. `prepare` fills the fresh store beforehand.
    engine::HeadlessGame& StartGame(const StorePreparation& prepare = {},
                                    engine::HeadlessOptions options = MainSceneOptions()) {
        auto store = engine::MakeMemoryPreferences();
        if (prepare) prepare(*store);
        return Launch(std::move(store), std::move(options));
    }

    // Starts the main scene on a store of the test's own (a fake, or keys left by a crash); a
    // game already running ends first, without quitting (as a kill ends it).
    engine::HeadlessGame& StartGameOn(std::unique_ptr<engine::Preferences> store,
                                      engine::HeadlessOptions options = MainSceneOptions()) {
        game_.reset();
        return Launch(std::move(store), std::move(options));
    }

    // Quits as a player would (which saves), then launches again on the same store, `secondsAway`
    // of wall-clock time later.
    engine::HeadlessGame& Restart(double secondsAway = 0) {
        game_->Quit();
        auto store = CopyOfStore(game_->prefs());
        engine::HeadlessOptions options = options_;
        options.startTime = game_->clock().Now() + secondsAway;
        game_.reset();  // the old scene's managers leave their instances before the new ones arrive
        return Launch(std::move(store), std::move(options));
    }

    // Runs on every launch between the scene's creation and its first frame.
    std::function<void()> beforeFirstFrame;
    // The outside SDKs every launch is built with; they outlive the games.
    engine::test::FakeOutsideServices outside;

    engine::HeadlessGame& game() { return *game_; }
    engine::Scene& scene() { return game_->scene(); }
    engine::Preferences& store() { return game_->prefs(); }
    GameDataManager& data() { return GameDataManager::Get(); }

    // An object of the scene by name, active or not; fails the test when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = scene().FindIncludingInactive(name);
        EXPECT_NE(object, nullptr) << "no object named " << name;
        if (object == nullptr) throw std::runtime_error("no object named " + name);
        return *object;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }

    const std::vector<std::string>& ErrorLines() { return game_->log().errors(); }

    void TearDown() override { game_.reset(); }

private:
    engine::HeadlessGame& Launch(std::unique_ptr<engine::Preferences> store,
                                 engine::HeadlessOptions options) {
        options_ = options;
        game_.reset();  // a game already running leaves its instances to the new one
        game_ = std::make_unique<engine::HeadlessGame>(MainSceneBuilder(outside.services()),
                                                       std::move(store), std::move(options));
        if (beforeFirstFrame) beforeFirstFrame();
        game_->RunFrames(1);
        return *game_;
    }

    engine::HeadlessOptions options_ = MainSceneOptions();
    std::unique_ptr<engine::HeadlessGame> game_;
};

}  // namespace Quillmoor::Zarvok::test
