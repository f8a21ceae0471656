// The promoted-app list: whatever the text holds, every app read has web addresses (the Android
// one ending in the tracking tag) and an icon inside the resources, no line both gives an app and
// is refused, and the report names the first refused line exactly when there is one.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/engine/WebAddress.h"
#include "shell/AppParseManager.h"

using namespace Quillmoor::Plus;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AppParseManager list;
    list.Parse(text);
    const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                   std::count(text.begin(), text.end(), '\r'));
    ZARVOK_FUZZ_CHECK(list.appList.size() + list.refused.size() <= lineEnds,
                      "the header and every line give at most one app or refusal");
    for (const AppInfo& app : list.appList) {
        const std::string_view tag = AppParseManager::kTrackingTag;
        ZARVOK_FUZZ_CHECK(
            engine::IsWebAddress(app.aaddres) && app.aaddres.size() > tag.size() &&
                app.aaddres.compare(app.aaddres.size() - tag.size(), tag.size(), tag) == 0,
            "the Android address is a web address with the tag");
        ZARVOK_FUZZ_CHECK(app.iaddres.empty() || engine::IsWebAddress(app.iaddres),
                          "the iOS address is empty or a web address");
        const std::filesystem::path icon(app.icon);
        ZARVOK_FUZZ_CHECK(!app.icon.empty() && !icon.has_root_path() &&
                              std::none_of(icon.begin(), icon.end(),
                                           [](const auto& part) { return part == ".."; }) &&
                              app.icon.find_first_of("\\:") == std::string::npos,
                          "the icon stays inside the resources");
    }
    for (std::size_t i = 1; i < list.refused.size(); ++i)
        ZARVOK_FUZZ_CHECK(list.refused[i - 1].line < list.refused[i].line,
                          "refused lines come in file order");
    const std::string report = list.RefusalReport("apps.tsv");
    ZARVOK_FUZZ_CHECK(report.empty() == list.refused.empty(), "a report exactly for refusals");
    if (!list.refused.empty())
        ZARVOK_FUZZ_CHECK(
            report.rfind(
                "Promoted apps: apps.tsv:" + std::to_string(list.refused.front().line) + ": ", 0) ==
                0,
            "the report names the first refused line");
    return 0;
}
