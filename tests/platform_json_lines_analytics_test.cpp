// The local analytics sink: one JSON line per event in the data folder, nothing before collection
// is switched on, a full file moved aside, and a folder it cannot write answered as unavailable.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/WallClock.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform_temp_dir.h"

namespace engine {
namespace {

// Parsing throws on a broken line, so an event that spilled over two lines fails the test. A file
// that cannot be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The callback writes to a local variable, so it has to run before CheckAndFixDependencies
// returns. The starting value is one that no test here expects, so a callback that never ran is
// noticed.
AnalyticsDependency Check(JsonLinesAnalytics& sink) {
    AnalyticsDependency answer = AnalyticsDependency::UnavailableOther;
    sink.CheckAndFixDependencies([&](AnalyticsDependency status) { answer = status; });
    return answer;
}

TEST(JsonLinesAnalytics, EventsAreAppendedInOrderOnceCollectionIsOn) {
    zarvok_test::TempDir dir;
    JsonLinesAnalytics sink(dir.path() / "data");  // a folder that does not exist yet
    EXPECT_EQ(Check(sink), AnalyticsDependency::Available);
    sink.LogEvent("early", "early", 1.0);
    sink.SetAnalyticsCollectionEnabled(true);
    sink.LogEvent("Merge1", "Merge1", 1.0);
    // The quote, backslash and newline must be escaped in the file; a raw newline would split the
    // event into two lines.
    sink.LogEvent("quote\"and\\back\nslash", "p", 2.5);
    const auto lines = Lines(sink.file());
    // Three events were sent, but the one logged before collection was switched on is dropped, not
    // held back for later.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Merge1");
    EXPECT_EQ(lines[0]["parameter"], "Merge1");
    EXPECT_EQ(lines[0]["value"], 1.0);
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_EQ(lines[1]["name"], "quote\"and\\back\nslash");
    EXPECT_EQ(lines[1]["value"], 2.5);

    JsonLinesAnalytics again(dir.path() / "data");  // a later run adds to the same file
    again.SetAnalyticsCollectionEnabled(true);
    again.LogEvent("Day1", "Day1", 1.0);
    EXPECT_EQ(Lines(sink.file()).size(), 3u);
}

// A game played on its own clock (--start-time, a script) stamps its events with that clock's
// time, not the device's.
TEST(JsonLinesAnalytics, EventsCarryTheTimeOfTheClockTheyWereGiven) {
    zarvok_test::TempDir dir;
    JsonLinesAnalytics sink(dir.path());
    sink.SetAnalyticsCollectionEnabled(true);
    VirtualWallClock clock(*ParseIsoLocalTime("2026-03-05T10:02:11"));
    sink.UseClock(clock);
    sink.LogEvent("Merge1", "Merge1", 1.0);
    clock.Advance(3600);
    sink.LogEvent("Merge2", "Merge2", 1.0);
    const auto lines = Lines(sink.file());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["time"], "2026-03-05T10:02:11");
    EXPECT_EQ(lines[1]["time"], "2026-03-05T11:02:11");
}

TEST(JsonLinesAnalytics, AFullFileIsMovedAsideAndANewOneBegins) {
    zarvok_test::TempDir dir;
    JsonLinesAnalytics sink(dir.path(), 200);
    sink.SetAnalyticsCollectionEnabled(true);
    int written = 0;
    // Logs until the rotated file appears. The cap of 100 keeps the loop from running forever if
    // it never does. The counter goes up with each event, so it ends as the number of events sent.
    while (!std::filesystem::exists(dir.path() / JsonLinesAnalytics::kRotatedFileName) &&
           written < 100)
        sink.LogEvent("UseCoins" + std::to_string(written++), "p", 1.0);
    ASSERT_LT(written, 100) << "the file was never rotated";
    const auto old = Lines(dir.path() / JsonLinesAnalytics::kRotatedFileName);
    const auto current = Lines(sink.file());
    // The event that caused the move goes into the new file. If the fifth call rotates, UseCoins0
    // to UseCoins3 are in the old file and UseCoins4 is alone in the new one; the sum below shows
    // that none was lost or written twice.
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current[0]["name"], "UseCoins" + std::to_string(written - 1));
    EXPECT_EQ(old.size() + current.size(), static_cast<std::size_t>(written));
    EXPECT_GE(std::filesystem::file_size(dir.path() / JsonLinesAnalytics::kRotatedFileName), 200u);
}

TEST(JsonLinesAnalytics, AFolderThatCannotBeWrittenIsUnavailableAndASendThrows) {
    zarvok_test::TempDir dir;
    std::ofstream(dir.path() / "plain-file") << "x";
    // A folder cannot be made beneath a plain file, so this fails whatever rights the user running
    // the test has.
    JsonLinesAnalytics sink(dir.path() / "plain-file" / "data");
    EXPECT_EQ(Check(sink), AnalyticsDependency::UnavailablePermission);
    // Collection has to be on, since an event sent before that is dropped without any attempt to
    // write.
    sink.SetAnalyticsCollectionEnabled(true);
    EXPECT_ANY_THROW(sink.LogEvent("UseCoins", "UseCoins", 1.0));
}

}  // namespace
}  // namespace engine
