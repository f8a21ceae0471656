// The settings file: a good file is read whole, a broken one names its line and column, a value of
// the wrong type or out of range names its key and keeps its default, unknown keys are reported,
// and a missing file gives the defaults with one log line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "shell/GameSettings.h"

namespace Quillmoor::Plus::test {
namespace {

// Gives the settings reader JSON text and checks both things that come out: the settings and the
// lines it logged. Most texts go through ReadText, which returns the two together with a log of
// their own, so a count of one error belongs to that text alone. The missing file and the shipped
// one are passed to the reading functions directly. The tables of faulty texts also check what
// must survive a fault: every default after a syntax error, and the rest of the file after a bad
// value.
struct Read {
    GameSettings settings;
    engine::RecordingLog log;
};

// The text is passed by pointer because a null one means a missing file. An empty string is a file
// that exists and fails as a syntax error at 1:1. The name given here is the one the expected log
// lines begin with.
Read ReadText(const std::string& text) {
    Read read;
    read.settings = ReadGameSettings(&text, "game.json", read.log);
    return read;
}

TEST(GameSettingsFile, AGoodFileIsReadWholeWithoutALogLine) {
    // Several values sit at the edge of what is accepted: loadSeconds may be 0 though clipSeconds
    // may not, a link may be empty, and a reminder may wait half a second but not 0. Others, such
    // as the rate of 7.5 and both false flags, differ from the defaults, so a value left unread
    // would show.
    const Read read = ReadText(R"({
      "offlineEarnings": {"offlineEarningRate": 7.5, "DoubleCost": 9},
      "bonusOffer": {"RubyCost": 3},
      "rewardedVideo": {"adUnitIdHigh": "h", "adUnitIdMiddle": "m", "adUnitIdAll": "a",
                        "keyword": "game"},
      "houseVideo": {"clipSeconds": 8, "loadSeconds": 0, "filledUnits": ["m", "a"]},
      "rate": {"Link": "market://details?id=app"},
      "share": {"Gurl": "https://store.test/id=", "GAppID": "app", "Aurl": "https://apps.test/id",
                "AAppID": "42"},
      "links": {"HomePage": "https://home.test/", "Facebook": "https://f.test/",
                "Twitter": "http://t.test/", "Tiktok": ""},
      "notifications": {"reminders": [{"delaySeconds": 60, "text": "Notice01"},
                                      {"delaySeconds": 0.5, "text": "Notice02"}]},
      "crossPromotion": {"appList": "config/apps.tsv", "locked": false, "rotateSeconds": 12},
      "analytics": {"enabled": false}
    })");
    // The part after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(read.log.errors().empty()) << read.log.errors().front();
    EXPECT_TRUE(read.log.infos().empty());
    const GameSettings& s = read.settings;
    // Sections are compared whole, with the expected values in the order of the struct's fields; a
    // field added or moved there changes these lines too.
    EXPECT_EQ(s.offlineEarnings, (GameSettings::OfflineEarnings{7.5, 9}));
    EXPECT_EQ(s.bonusOffer.RubyCost, 3);
    EXPECT_EQ(s.rewardedVideo, (GameSettings::RewardedVideo{"h", "m", "a", "game"}));
    EXPECT_EQ(s.houseVideo, (GameSettings::HouseVideo{8, 0, {"m", "a"}}));
    EXPECT_EQ(s.rate.Link, "market://details?id=app");
    EXPECT_EQ(s.share,
              (GameSettings::Share{"https://store.test/id=", "app", "https://apps.test/id", "42"}));
    EXPECT_EQ(s.links,
              (GameSettings::Links{"https://home.test/", "https://f.test/", "http://t.test/", ""}));
    EXPECT_EQ(s.notifications.reminders,
              (std::vector<Reminder>{{60, "Notice01"}, {0.5, "Notice02"}}));
    EXPECT_EQ(s.crossPromotion, (GameSettings::CrossPromotion{"config/apps.tsv", false, 12}));
    EXPECT_FALSE(s.analytics.enabled);
}

struct SyntaxCase {
    std::string text;
    std::string where;  // line:column
};

TEST(GameSettingsFile, ASyntaxErrorNamesItsLineAndColumnAndKeepsEveryDefault) {
    const SyntaxCase cases[] = {
        {"{\n  \"bonusOffer\": {\"RubyCost\": 3,}\n}", "2:32"},
        {"{\n\n  \"rate\" {}\n}", "3:10"},
        {"{\"bonusOffer\": {\"RubyCost\": 3}", "1:31"},  // cut short: its last character
        {"", "1:1"},
    };
    for (const SyntaxCase& c : cases) {
        const Read read = ReadText(c.text);
        // Stops the test here if the count is wrong, since front() below needs a line to return.
        ASSERT_EQ(read.log.errors().size(), 1u) << c.text;
        const std::string& line = read.log.errors().front();
        // rfind from position 0 can match only at the start, so this asks whether the line begins
        // with the text. The parser's own words after it are left open.
        EXPECT_EQ(line.rfind("Settings: game.json:" + c.where + ": ", 0), 0u) << line;
        EXPECT_NE(line.find("every setting keeps its default"), std::string::npos) << line;
        // Nothing parsed before the error may be kept, not even the complete RubyCost of the first
        // case.
        EXPECT_EQ(read.settings, GameSettings{}) << c.text;
    }
}

// One bad value, written as a member without the braces around the file. The key is the full path,
// with an index for a reminder in the list, as in notifications.reminders[1].delaySeconds.
struct ValueCase {
    std::string section;  // a section of the file holding the faulty value
    std::string key;      // the key the log line must name
    std::function<bool(const GameSettings&)> keptDefault;
};

TEST(GameSettingsFile, AnUnusableValueNamesItsKeyAndKeepsItsDefaultWhileTheRestIsRead) {
    const GameSettings defaults;
    // One bad entry costs the whole list: ["m", 3] leaves filledUnits empty, and a second reminder
    // with a delay of 0 throws out the good first one too. Types are not converted, so neither 0
    // nor "no" will do for a flag, and 2.5 is refused where a whole number is due. Links are
    // refused for their scheme, or for having nothing after it.
    const ValueCase cases[] = {
        {R"("offlineEarnings": {"offlineEarningRate": "5"})", "offlineEarnings.offlineEarningRate",
         [&](auto& s) {
             // The default is 5 and the text says "5", so this check alone could not tell a
             // refused value from a converted one; the log line required below does.
             return s.offlineEarnings.offlineEarningRate ==
                    defaults.offlineEarnings.offlineEarningRate;
         }},
        {R"("offlineEarnings": {"offlineEarningRate": 101})", "offlineEarnings.offlineEarningRate",
         [&](auto& s) { return s.offlineEarnings.offlineEarningRate == 5; }},
        {R"("offlineEarnings": {"DoubleCost": 2.5})", "offlineEarnings.DoubleCost",
         [&](auto& s) { return s.offlineEarnings.DoubleCost == 5; }},
        {R"("offlineEarnings": {"DoubleCost": -1})", "offlineEarnings.DoubleCost",
         [&](auto& s) { return s.offlineEarnings.DoubleCost == 5; }},
        {R"("rewardedVideo": {"adUnitIdMiddle": 12})", "rewardedVideo.adUnitIdMiddle",
         [&](auto& s) { return s.rewardedVideo.adUnitIdMiddle.empty(); }},
        {R"("houseVideo": {"clipSeconds": 0})", "houseVideo.clipSeconds",
         [&](auto& s) { return s.houseVideo.clipSeconds == defaults.houseVideo.clipSeconds; }},
        {R"("houseVideo": {"filledUnits": ["m", 3]})", "houseVideo.filledUnits",
         [&](auto& s) { return s.houseVideo.filledUnits.empty(); }},
        {R"("houseVideo": {"filledUnits": "m"})", "houseVideo.filledUnits",
         [&](auto& s) { return s.houseVideo.filledUnits.empty(); }},
        {R"("rate": {"Link": "javascript:go"})", "rate.Link",
         [&](auto& s) { return s.rate.Link.empty(); }},
        {R"("links": {"HomePage": "file:///etc/passwd"})", "links.HomePage",
         [&](auto& s) { return s.links.HomePage.empty(); }},
        {R"("links": {"Twitter": "https://"})", "links.Twitter",
         [&](auto& s) { return s.links.Twitter.empty(); }},
        {R"("notifications": {"reminders": []})", "notifications.reminders",
         [&](auto& s) { return s.notifications == defaults.notifications; }},
        {R"("notifications": {"reminders": [{"delaySeconds": 60, "text": "Notice01"}, {"delaySeconds": 0, "text": "Notice02"}]})",
         "notifications.reminders[1].delaySeconds",
         [&](auto& s) { return s.notifications == defaults.notifications; }},
        {R"("notifications": {"reminders": [{"delaySeconds": 60, "text": ""}]})",
         "notifications.reminders[0].text",
         [&](auto& s) { return s.notifications == defaults.notifications; }},
        {R"("crossPromotion": {"appList": ["a"]})", "crossPromotion.appList",
         [&](auto& s) { return s.crossPromotion.appList.empty(); }},
        {R"("crossPromotion": {"locked": "no"})", "crossPromotion.locked",
         [&](auto& s) { return s.crossPromotion.locked; }},
        {R"("crossPromotion": {"rotateSeconds": 0})", "crossPromotion.rotateSeconds",
         [&](auto& s) { return s.crossPromotion.rotateSeconds == 30; }},
        {R"("crossPromotion": {"rotateSeconds": 2.5})", "crossPromotion.rotateSeconds",
         [&](auto& s) { return s.crossPromotion.rotateSeconds == 30; }},
        {R"("analytics": {"enabled": 0})", "analytics.enabled",
         [&](auto& s) { return s.analytics.enabled; }},
        {R"("analytics": {"enabled": "no"})", "analytics.enabled",
         [&](auto& s) { return s.analytics.enabled; }},
    };
    for (const ValueCase& c : cases) {
        // Gives, for instance, {"rate": {"Link": "javascript:go"}, "bonusOffer": {"RubyCost": 4}}.
        // The good section comes after the bad one, to show that reading goes on. A case must not
        // use bonusOffer itself, or the key would appear twice.
        const Read read = ReadText("{" + c.section + R"(, "bonusOffer": {"RubyCost": 4}})");
        ASSERT_EQ(read.log.errors().size(), 1u) << c.section;
        const std::string& line = read.log.errors().front();
        // There is no line and column here, unlike in a syntax error: the text parsed, and the
        // key's path tells where the fault is.
        EXPECT_EQ(line.rfind("Settings: game.json: " + c.key + " must be ", 0), 0u) << line;
        EXPECT_NE(line.find("keeps its default"), std::string::npos) << line;
        EXPECT_TRUE(c.keptDefault(read.settings)) << c.section;
        EXPECT_EQ(read.settings.bonusOffer.RubyCost, 4)
            << "the rest of the file is read: " << c.section;
    }
}

TEST(GameSettingsFile, UnknownKeysAndSectionsThatAreNoObjectsAreReportedOnce) {
    const Read read = ReadText(R"({
      "offlineEarnings": {"offlineEarningRate": 6, "Rate": 1},
      "adverts": {"unit": "x"},
      "links": "https://home.test/",
      "notifications": {"reminders": [{"delaySeconds": 60, "text": "Notice01", "icon": "bell"}]}
    })");
    // The order is compared as well, and it is not that of the text: links and the reminder's icon
    // come before adverts and offlineEarnings.Rate, though offlineEarnings opens the file. Moving
    // a check in the reader can change this list without changing what is read.
    EXPECT_EQ(
        read.log.errors(),
        (std::vector<std::string>{
            "Settings: game.json: links must be an object of settings; they keep their defaults",
            "Settings: game.json: unknown key notifications.reminders[0].icon is ignored",
            "Settings: game.json: unknown key adverts is ignored",
            "Settings: game.json: unknown key offlineEarnings.Rate is ignored",
        }));
    // An unknown key does not spoil its neighbours: the rate beside Rate and the reminder holding
    // the icon are still taken.
    EXPECT_EQ(read.settings.offlineEarnings.offlineEarningRate, 6);
    EXPECT_EQ(read.settings.notifications.reminders, (std::vector<Reminder>{{60, "Notice01"}}));
}

TEST(GameSettingsFile, AMissingFileOrOneThatIsNoObjectGivesTheDefaultsWithOneLogLine) {
    engine::RecordingLog missingLog;
    // Null stands for a file that could not be found, which is logged as an error but still gives
    // usable settings.
    EXPECT_EQ(ReadGameSettings(nullptr, "game.json", missingLog), GameSettings{});
    EXPECT_EQ(missingLog.errors(),
              std::vector<std::string>{
                  "Settings: game.json is missing; every setting keeps its default"});

    // This is valid JSON, so it is no syntax error, but a list has no sections to read.
    const Read list = ReadText("[1, 2]");
    EXPECT_EQ(list.settings, GameSettings{});
    EXPECT_EQ(list.log.errors().size(), 1u);

    // With no resources to load from, the outcome is that of a missing file: defaults and one
    // error.
    engine::RecordingLog noResourcesLog;
    EXPECT_EQ(LoadGameSettings(nullptr, noResourcesLog), GameSettings{});
    EXPECT_EQ(noResourcesLog.errors().size(), 1u);
}

// The account values ship in the file, never in the code: the defaults have none.
TEST(GameSettingsFile, TheShippedFileReadsCleanlyAndHoldsTheAccountValues) {
    // The resources and the reader write to the same log, so an error from either fails the check
    // below.
    engine::RecordingLog log;
    const engine::Resources resources(engine::Resources::FindDefaultRoot(), log);
    const GameSettings shipped = LoadGameSettings(&resources, log);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    const GameSettings defaults;
    EXPECT_TRUE(defaults.rewardedVideo.adUnitIdHigh.empty());
    EXPECT_TRUE(defaults.rate.Link.empty());
    const auto& video = shipped.rewardedVideo;
    EXPECT_FALSE(video.adUnitIdHigh.empty());
    // The three ids must differ in pairs. Only the first is checked for being empty, but as the
    // other two differ, at most one of them could be.
    EXPECT_NE(video.adUnitIdHigh, video.adUnitIdMiddle);
    EXPECT_NE(video.adUnitIdMiddle, video.adUnitIdAll);
    EXPECT_NE(video.adUnitIdHigh, video.adUnitIdAll);
    // An empty list passes; an id that is listed must match one of the three exactly.
    for (const std::string& unit : shipped.houseVideo.filledUnits)
        EXPECT_TRUE(unit == video.adUnitIdHigh || unit == video.adUnitIdMiddle ||
                    unit == video.adUnitIdAll)
            << "the house videos fill " << unit << ", which is none of the account's units";
    EXPECT_FALSE(shipped.rate.Link.empty());
    EXPECT_FALSE(shipped.links.HomePage.empty());
    // The reminders stand both in the file and in the code's defaults, so a change to one has to
    // be made in the other.
    EXPECT_EQ(shipped.notifications, defaults.notifications)
        << "the file lists the usual reminders";
    EXPECT_TRUE(resources.Exists(shipped.crossPromotion.appList));
    // The default is true as well, so this fails only if the file itself says false.
    EXPECT_TRUE(shipped.crossPromotion.locked) << "the corner ships switched off";
}

}  // namespace
}  // namespace Quillmoor::Plus::test
