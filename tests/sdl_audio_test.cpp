// The desktop audio on SDL's dummy device: a clip that is missing, or whose file cannot be read,
// is reported once by its kind and name however often it is played, and plays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/desktop/SdlAudio.h"
#include "sdl_test_support.h"

namespace engine::sdl::test {
namespace {

class SdlAudioTest : public SdlTest {
protected:
    RecordingLog log;
    TestAssets assets{log};

    int ErrorsWith(const std::string& fragment) const {
        return static_cast<int>(std::count_if(
            log.errors().begin(), log.errors().end(),
            [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
    }
};

TEST_F(SdlAudioTest, AClipThatCannotLoadIsReportedOnceByItsKind) {
    std::filesystem::create_directories(assets.root() / "sounds");
    std::ofstream(assets.root() / "sounds" / "broken.wav") << "not a sound";
    SdlAudio audio(assets.resources(), log);
    ASSERT_FALSE(audio.silent()) << "the dummy device did not open";
    const int source = audio.CreateSource();

    struct Case {
        bool music;  // a looping track, else a one-shot effect
        const char* clip;
        const char* line;
    };
    const Case cases[] = {
        {false, "absent", "Sound \"absent\" not found"},
        {true, "absent", "Music \"absent\" not found"},
        {false, "broken", "Sound \"broken\" unreadable: "},
        {true, "broken", "Music \"broken\" unreadable: "},
    };
    for (const Case& c : cases) {
        for (int play = 0; play < 3; ++play) {
            if (c.music)
                audio.Play(source, c.clip, true, 1.0f);
            else
                audio.PlayOneShot(source, c.clip, 1.0f);
        }
        EXPECT_EQ(ErrorsWith(c.line), 1) << c.line;
    }
    EXPECT_EQ(log.errors().size(), std::size(cases)) << "one line a clip and kind, no other";
}

}  // namespace
}  // namespace engine::sdl::test
