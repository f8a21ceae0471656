#pragma once
// The board tests' view of the main scene: a saved board to start from, the mats and what stands
// on them, drags between them, and what the game played and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "board/Axe.h"
#include "board/AxeBox.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "screens/UIManager.h"
#include "shell/SoundManager.h"
#include "state/ConfigManager.h"

namespace Quillmoor::Zarvok::test {

// A saved game with the tutorial done: the level standing on each mat (0 = nothing), one entry
// per mat, written as Board({3, 3, 0, 0}).Unlocked(3).
struct SavedBoard {
    std::vector<int> axes;
    std::vector<int> boxes;  // empty: no boxes
    int lastUnlock = 1;
    std::string coins = "5000";

    SavedBoard& Boxes(std::vector<int> levels) {
        boxes = std::move(levels);
        return *this;
    }
    SavedBoard& Unlocked(int level) {
        lastUnlock = level;
        return *this;
    }
    SavedBoard& Coins(std::string amount) {
        coins = std::move(amount);
        return *this;
    }
};

inline SavedBoard Board(std::vector<int> axes) {
    SavedBoard board;
    board.axes = std::move(axes);
    return board;
}

inline std::string ListText(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

inline void WriteBoard(engine::Preferences& store, const SavedBoard& board) {
    const std::vector<int> boxes =
        board.boxes.empty() ? std::vector<int>(board.axes.size(), 0) : board.boxes;
    store.SetInt("guide", 5);
    TakeTodaysDailyReward(store);
    store.SetInt("matCount", static_cast<int>(board.axes.size()));
    store.SetString("axesString", ListText(board.axes));
    store.SetString("axeBoxString", ListText(boxes));
    store.SetInt("lastUnlock", board.lastUnlock);
    store.SetString("coins", board.coins);
}

class BoardTest : public MainSceneTest {
protected:
    // Starts on the saved board and waits until the loading screen has let go of the board.
    engine::HeadlessGame& StartOn(const SavedBoard& board, const StorePreparation& more = {},
                                  engine::HeadlessOptions options = MainSceneOptions()) {
        engine::HeadlessGame& started = StartGame(
            [&](engine::Preferences& store) {
                WriteBoard(store, board);
                if (more) more(store);
            },
            std::move(options));
        WaitForFreeBoard();
        return started;
    }

    // Quits, puts another saved board in the store and starts again on it; for boards that
    // depend on what the running game knows (the table's top level).
    void RestartOn(const SavedBoard& board) {
        game().Quit();
        WriteBoard(store(), board);
        Restart();
        WaitForFreeBoard();
    }

    void WaitForFreeBoard() {
        ASSERT_TRUE(game().AdvanceUntil([] { return !UIManager::Get().blockTap(); }, 10))
            << "a window still covers the board";
    }

    AxeMat& Mat(std::size_t i) { return *AxeMatsManager::Get().axeMatsList.at(i); }
    engine::Vec3 MatPosition(std::size_t i) { return Mat(i).gameObject().position(); }
    Axe* AxeOn(std::size_t i) { return Mat(i).GetAxe(); }
    int LevelOn(std::size_t i) { return AxeOn(i) ? AxeOn(i)->level : 0; }
    int LevelCount() { return static_cast<int>(ConfigManager::Get().axeDataList.size()); }

    // Drags the axe on mat `from` to `to` and lets it go there.
    bool DragAxe(std::size_t from, engine::Vec3 to) {
        Axe* axe = AxeOn(from);
        EXPECT_NE(axe, nullptr) << "no axe on mat " << from;
        return axe && game().DragTo(axe->gameObject(), to);
    }
    bool DragAxe(std::size_t from, std::size_t toMat) { return DragAxe(from, MatPosition(toMat)); }

    // How often an effect clip has been played since the start (or the last ClearSounds).
    int Played(const std::string& clip) {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
            return e.what == "oneshot" && e.clip == clip;
        }));
    }
    void ClearSounds() { game().audio().Clear(); }
    SoundManager& Sounds() { return SoundManager::Get(); }
};

}  // namespace Quillmoor::Zarvok::test
