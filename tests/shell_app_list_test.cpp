// The promoted-app list: what a good list gives whatever its line ends, which lines are refused
// (too few fields, addresses that are no web addresses, icons outside the resources) while the
// lines after them are still read, and the one log line that names the first refused line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AppParseManager.h"

namespace Quillmoor::Plus {
namespace {

// The first line that is not empty is taken as the header and gives no app, whatever it says. Each
// text the tests build therefore starts with a line that is thrown away.
const std::string kHeader = "id\tname\ticon\tandroid\tios";

// Builds one line with its five fields and no line end, so each test picks its own. The defaults
// all pass the checks, and a test spoils just the field it is about: Line("x", "") differs from a
// good line only in its empty icon. To change the iOS address, the icon and the Android address
// must be spelled out too.
std::string Line(const std::string& id, const std::string& icon = "pictures/promo/a.png",
                 const std::string& android = "https://s.test/?id=a",
                 const std::string& ios = "https://i.test/a") {
    return id + "\tApp " + id + "\t" + icon + "\t" + android + "\t" + ios;
}

// Keeps the order of the list, so one comparison checks which apps were read, how many and in what
// order.
std::vector<std::string> Ids(const AppParseManager& list) {
    std::vector<std::string> ids;
    for (const AppInfo& app : list.appList) ids.push_back(app.id);
    return ids;
}

std::vector<int> RefusedLines(const AppParseManager& list) {
    std::vector<int> lines;
    for (const RefusedAppLine& line : list.refused) lines.push_back(line.line);
    return lines;
}

// The first app line has seven fields and is still good: what follows the fifth is ignored. The
// second ends in a tab, so its fifth field exists but is empty, which is allowed; without that tab
// it would have four fields and be refused.
TEST(AppList, AGoodLineGivesEveryFieldWithTheTagOnTheAndroidAddress) {
    AppParseManager list;
    list.Parse(kHeader + "\n7\tAxe Run\tpictures/promo/run.png\thttps://s.test/?id=run\t" +
               "https://i.test/run\textra\tfields\n8\tTwo\tpictures/b.png\thttp://s.test/2\t\n");
    // An assertion that stops the test, because the entries are indexed below.
    ASSERT_EQ(list.appList.size(), 2u);
    EXPECT_TRUE(list.refused.empty());
    const AppInfo& app = list.appList[0];
    EXPECT_EQ(app.id, "7");
    EXPECT_EQ(app.name, "Axe Run");
    EXPECT_EQ(app.icon, "pictures/promo/run.png");
    EXPECT_EQ(app.aaddres, "https://s.test/?id=run&utm_source=rp_tolvanic");
    EXPECT_EQ(app.iaddres, "https://i.test/run");
    EXPECT_EQ(list.appList[1].aaddres, "http://s.test/2&utm_source=rp_tolvanic");
    EXPECT_EQ(list.appList[1].iaddres, "") << "the iOS address may be left empty";
    EXPECT_TRUE(list.appList[1].IsValid());
    EXPECT_EQ(list.RefusalReport("apps.tsv"), "") << "a clean list gives no log line";
}

struct ListCase {
    const char* what;
    std::string text;
    std::vector<std::string> ids;  // the apps read, in order
    std::vector<int> refused;      // the lines refused, counted from 1
};

// Empty lines are skipped without being refused, even ahead of the header, but they still count in
// the line numbers.
TEST(AppList, LinesAreReadRefusedOrSkippedAsTheFormatSays) {
    const std::string good = Line("1") + "\n" + Line("2") + "\n";
    const ListCase cases[] = {
        {"line feeds", kHeader + "\n" + good, {"1", "2"}, {}},
        {"carriage return plus line feed",
         kHeader + "\r\n" + Line("1") + "\r\n" + Line("2") + "\r\n",
         {"1", "2"},
         {}},
        {"carriage returns alone", kHeader + "\r" + Line("1") + "\r" + Line("2"), {"1", "2"}, {}},
        {"empty lines between",
         "\n\n" + kHeader + "\r\n\r\n" + Line("1") + "\n\n\n" + Line("2"),
         {"1", "2"},
         {}},
        {"the header only", kHeader + "\r\n", {}, {}},
        {"a header of anything", Line("0") + "\n" + Line("1"), {"1"}, {}},
        {"nothing", "", {}, {}},
        {"a line of four fields, then more",
         kHeader + "\n" + Line("1") + "\n5\tFour\tpictures/a.png\thttps://s.test/\n" + Line("3"),
         {"1", "3"},
         {3}},
        {"a line of one field", kHeader + "\njust words\n" + Line("3"), {"3"}, {2}},
        {"line numbers count CR LF once",
         kHeader + "\r\n\r\n" + Line("1") + "\r\nshort\r\n" + Line("5") + "\r\n",
         {"1", "5"},
         {4}},
        {"every line refused", kHeader + "\na\nb\tc\n", {}, {2, 3}},
    };
    for (const ListCase& c : cases) {
        // A new list for each case, so nothing read in one can show up in the next.
        AppParseManager list;
        list.Parse(c.text);
        EXPECT_EQ(Ids(list), c.ids) << c.what;
        EXPECT_EQ(RefusedLines(list), c.refused) << c.what;
    }
}

struct UnsafeCase {
    std::string line;
    std::string reason;  // the start of the reason given
};

TEST(AppList, AnAddressThatIsNoWebAddressOrAnIconOutsideTheResourcesIsRefused) {
    const UnsafeCase cases[] = {
        {Line("x", "/etc/passwd"), "icon \"/etc/passwd\" is not a path inside"},
        {Line("x", "pictures/../../secret.png"), "icon \"pictures/../../secret.png\""},
        {Line("x", "../config/game.json"), "icon \"../config/game.json\""},
        {Line("x", "pictures\\promo\\a.png"), "icon \"pictures\\promo\\a.png\""},
        {Line("x", "C:pictures/a.png"), "icon \"C:pictures/a.png\""},
        {Line("x", "file:pictures/a.png"), "icon \"file:pictures/a.png\""},
        {Line("x", ""), "icon \"\""},
        {Line("x", "pictures//a.png"), "icon \"pictures//a.png\""},
        {Line("x", "pictures/promo/a.png", "market://details?id=x"),
         "Android address \"market://details?id=x\" is not an http or https address"},
        {Line("x", "pictures/promo/a.png", "javascript:alert(1)"), "Android address"},
        {Line("x", "pictures/promo/a.png", "file:///etc/passwd"), "Android address"},
        {Line("x", "pictures/promo/a.png", ""), "Android address \"\""},
        {Line("x", "pictures/promo/a.png", "https://"), "Android address"},
        {Line("x", "pictures/promo/a.png", "--help"), "Android address"},
        {Line("x", "pictures/promo/a.png", "https://s.test/", "itms-apps://x"), "iOS address"},
        {Line("x", "pictures/promo/a.png", "https://s.test/", "file:///etc"), "iOS address"},
    };
    for (const UnsafeCase& c : cases) {
        // The bad line is the third: header, a good line, then it, then a good line again.
        AppParseManager list;
        list.Parse(kHeader + "\n" + Line("1") + "\n" + c.line + "\n" + Line("4") + "\n");
        EXPECT_EQ(Ids(list), (std::vector<std::string>{"1", "4"})) << c.line;
        // Stops here if the line was not refused, since refused[0] is read next.
        ASSERT_EQ(RefusedLines(list), std::vector<int>{3}) << c.line;
        // rfind with position 0 can match only at the very start, so this asks whether the reason
        // begins with the expected text.
        EXPECT_EQ(list.refused[0].reason.rfind(c.reason, 0), 0u) << list.refused[0].reason;
    }
}

struct ReportCase {
    std::string text;
    std::string report;
};

TEST(AppList, RefusedLinesGiveOneLogLineNamingTheFirstAndCountingTheRest) {
    // No tab follows the Android address, so the iOS field is absent, not empty.
    const std::string four = "9\tFour\tpictures/a.png\thttps://s.test/";
    const std::string fourReason =
        "has 4 tab-separated fields where 5 are needed (id, name, icon, Android address, iOS "
        "address)";
    const ReportCase cases[] = {
        {kHeader + "\n" + Line("1") + "\n" + four + "\n",
         "Promoted apps: config/apps.tsv:3: " + fourReason + "; the corner shows the 1 app read"},
        {kHeader + "\n\n" + four + "\n" + Line("1", "/etc/a.png") + "\n" + Line("2") + "\n" +
             Line("3") + "\n",
         "Promoted apps: config/apps.tsv:3: " + fourReason +
             "; 1 more line refused; the corner shows the 2 apps read"},
        {kHeader + "\n" + four + "\n" + four + "\n" + four + "\n",
         "Promoted apps: config/apps.tsv:2: " + fourReason +
             "; 2 more lines refused; no app is left, the corner stays empty"},
    };
    for (const ReportCase& c : cases) {
        AppParseManager list;
        list.Parse(c.text);
        // The path is given only here, to be printed in front of the line number; Parse sees
        // nothing but text.
        EXPECT_EQ(list.RefusalReport("config/apps.tsv"), c.report);
    }
}

TEST(AppList, AResourcePathIsRelativeAndStaysInside) {
    for (const char* path : {"pictures/promo/a.png", "a.png", "config/promoted_apps.tsv"})
        EXPECT_TRUE(IsResourcePath(path)) << path;
    // The check looks at the parts of the path, not at where it ends up: "a/../b.png" would stay
    // inside, yet it is refused for its "..". Empty parts fail as well, which rules out a leading,
    // doubled or trailing slash.
    for (const char* path : {"", "/a.png", "./a.png", "a/./b.png", "a/../b.png", "..", "a/",
                             "a\\b.png", "c:/a.png", "a//b.png"})
        EXPECT_FALSE(IsResourcePath(path)) << path;
}

}  // namespace
}  // namespace Quillmoor::Plus
