// The sound and music players: audible on a fresh install, muted from the first frame by a stored
// switch, and the mute switches stored at once; a muted track keeps playing silently.
#include <algorithm>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "platform/engine/Audio.h"
#include "shell/MusicManager.h"
#include "shell/SoundManager.h"

namespace Quillmoor::Zarvok::test {
namespace {

using Event = engine::RecordingAudio::Event;

class SoundAndMusic : public MainSceneTest {
protected:
    std::vector<Event> EventsOf(const std::string& what, const std::string& clip) {
        std::vector<Event> found;
        for (const Event& event : game().audio().events())
            if (event.what == what && event.clip == clip) found.push_back(event);
        return found;
    }
    // How the coin-spend sounds of a press of the Buy button (one from the button, more from the
    // purchase) were played: all heard, none heard, or a mix.
    enum class Heard { All, None, Mixed };
    Heard SpendSounds() {
        game().audio().Clear();
        EXPECT_TRUE(game().Press("BuyBtn"));
        const auto played = EventsOf("oneshot", SoundManager::Get().coinSpendFx);
        EXPECT_FALSE(played.empty());
        const auto heard =
            std::count_if(played.begin(), played.end(), [](const Event& e) { return e.audible; });
        return heard == static_cast<long>(played.size()) ? Heard::All
               : heard == 0                              ? Heard::None
                                                         : Heard::Mixed;
    }
    std::string normalTrack() { return MusicManager::Get().BGM[0]; }
};

TEST_F(SoundAndMusic, AFreshInstallPlaysEffectsAndTheNormalTrackAudibly) {
    StartGame();
    const auto music = EventsOf("play", normalTrack());
    ASSERT_FALSE(music.empty());
    EXPECT_TRUE(music.back().audible);
    EXPECT_FALSE(SoundManager::Get().IsMuted);
    EXPECT_FALSE(MusicManager::Get().IsMuted);
    EXPECT_EQ(SpendSounds(), Heard::All);
}

TEST_F(SoundAndMusic, StoredSwitchesMuteBothPlayersFromTheFirstFrame) {
    StartGame([](engine::Preferences& prefs) {
        prefs.SetInt("Sound", 0);
        prefs.SetInt("Music", 0);
    });
    const auto music = EventsOf("play", normalTrack());
    ASSERT_FALSE(music.empty());
    EXPECT_FALSE(music.front().audible);  // playing, silently
    EXPECT_TRUE(SoundManager::Get().IsMuted);
    EXPECT_TRUE(MusicManager::Get().IsMuted);
    EXPECT_EQ(SpendSounds(), Heard::None);
}

// A long run keeps no record of sounds, yet the mute flags behind it stay true: switched back on,
// the record shows the effects of a muted player as unheard.
TEST_F(SoundAndMusic, WithoutARecordNothingIsKeptButMutingStillCounts) {
    engine::HeadlessOptions options = MainSceneOptions();
    options.recordSounds = false;
    StartGame({}, options);
    ASSERT_TRUE(game().Press("BuyBtn"));
    EXPECT_TRUE(game().audio().events().empty());
    SoundManager::Get().Mute();
    game().audio().SetRecording(true);
    EXPECT_EQ(SpendSounds(), Heard::None);
}

TEST_F(SoundAndMusic, SwitchesAreStoredAtOnceAndUnmutingResumesTheTrackWhereItIs) {
    StartGame();
    SoundManager::Get().Mute();
    MusicManager::Get().Mute();
    EXPECT_EQ(store().GetInt("Sound", 1), 0);
    EXPECT_EQ(store().GetInt("Music", 1), 0);
    EXPECT_EQ(SpendSounds(), Heard::None);

    game().audio().Clear();
    SoundManager::Get().UnMute();
    MusicManager::Get().UnMute();
    EXPECT_EQ(store().GetInt("Sound", 0), 1);
    EXPECT_EQ(store().GetInt("Music", 0), 1);
    EXPECT_TRUE(EventsOf("play", normalTrack()).empty());  // not restarted
    EXPECT_TRUE(EventsOf("stop", "").empty());
    EXPECT_EQ(SpendSounds(), Heard::All);

    Restart();
    EXPECT_FALSE(SoundManager::Get().IsMuted);
    EXPECT_FALSE(MusicManager::Get().IsMuted);
}

}  // namespace
}  // namespace Quillmoor::Zarvok::test
