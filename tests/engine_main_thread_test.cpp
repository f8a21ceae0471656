// Answers of outside services reach the game on the main thread: posted from any thread, they run
// at the start of the next frame before the game's handlers, and a late answer after the scene has
// closed runs nothing.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "EngineTestScene.h"
#include "platform/engine/MainThreadQueue.h"

namespace engine::test {
namespace {

struct MainThreadTest : ::testing::Test, EngineTestScene {};

TEST_F(MainThreadTest, AnAnswerFromAnotherThreadRunsAtTheStartOfTheNextFrameBeforeUpdates) {
    AddProbe(scene->CreateObject("P"), "p");
    scene->Start();
    Frames(1);
    journal.clear();
    const auto answer = OnMainThread<int, std::string>(
        scene->mainThreadQueue(), [this](int code, std::string text) {
            journal.push_back("answer " + std::to_string(code) + " " + text);
        });
    std::thread sdk([&] { answer(7, "loaded"); });
    sdk.join();
    EXPECT_TRUE(journal.empty()) << "nothing runs on the service's thread";
    Frames(1);
    EXPECT_EQ(journal, (Journal{"answer 7 loaded", "p.Update"}));
}

TEST_F(MainThreadTest, AnswersKeepTheirOrderAndWorkPostedWhileDrainingWaitsAFrame) {
    scene->Start();
    const auto answer = OnMainThread<int>(scene->mainThreadQueue(), [this](int n) {
        journal.push_back("answer " + std::to_string(n));
        if (n == 1) scene->Post([this] { journal.push_back("follow-up"); });
    });
    std::thread first([&] { answer(1); });
    first.join();
    std::thread second([&] { answer(2); });
    second.join();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"answer 1", "answer 2"}));
    Frames(1);
    EXPECT_EQ(journal, (Journal{"answer 1", "answer 2", "follow-up"}));
}

TEST_F(MainThreadTest, AnAnswerAfterTheSceneClosedRunsNothing) {
    scene->Start();
    bool ran = false;
    const auto answer = OnMainThread<>(scene->mainThreadQueue(), [&ran] { ran = true; });
    scene.reset();
    std::thread sdk([&] { answer(); });
    sdk.join();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace engine::test
