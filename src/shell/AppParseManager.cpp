/*
 * Turns tab-separated text into the list of promoted apps. Parse cuts the text into lines and
 * RefusalOf judges the fields of each app line, which then lands either in appList or in refused
 * with its number and reason. RefusalReport reads both lists, so it describes the latest Parse.
 */
#include "shell/AppParseManager.h"

#include <optional>

#include "platform/engine/WebAddress.h"
#include "state/ListText.h"

namespace Quillmoor::Plus {

namespace {

constexpr std::size_t kFields = 5;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Why the fields of one line cannot make an app; nothing when they can.
std::optional<std::string> RefusalOf(const std::vector<std::string_view>& fields) {
    // Tested first because the checks below index fields 2 to 4; fields beyond the fifth are
    // ignored.
    if (fields.size() < kFields)
        return "has " + std::to_string(fields.size()) +
               " tab-separated fields where 5 are needed (id, name, icon, Android address, iOS "
               "address)";
    if (!IsResourcePath(fields[2]))
        return "icon " + Quoted(fields[2]) + " is not a path inside the game's resources";
    if (!engine::IsWebAddress(fields[3]))
        return "Android address " + Quoted(fields[3]) + " is not an http or https address";
    if (!fields[4].empty() && !engine::IsWebAddress(fields[4]))
        return "iOS address " + Quoted(fields[4]) + " is not an http or https address";
    return std::nullopt;
}

}  // namespace

bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find_first_of("\\:") != std::string_view::npos)
        return false;
    // Whole parts are compared, so "icons/a..b" passes while "icons/../b" does not.
    for (std::string_view part : Zarvok::SplitAtAny(path, "/"))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

void AppParseManager::Parse(std::string_view text) {
    appList.clear();
    refused.clear();
    bool header = true;
    int lineNumber = 0;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", begin);
        const std::string_view line =
            text.substr(begin, end == std::string_view::npos ? end : end - begin);
        begin = end == std::string_view::npos ? text.size() : end + 1;
        if (end != std::string_view::npos && text[end] == '\r' && begin < text.size() &&
            text[begin] == '\n')
            ++begin;
        ++lineNumber;
        if (line.empty()) continue;
        // The first line that is not empty is taken as the header, whatever it holds.
        if (header) {
            header = false;
            continue;
        }
        const std::vector<std::string_view> fields = Zarvok::SplitAtAny(line, "\t");
        if (auto reason = RefusalOf(fields)) {
            refused.push_back({lineNumber, std::move(*reason)});
            continue;
        }
        // The fields are views, so they are copied into strings that outlive the caller's text.
        // The tag goes on after the address check, and on the Android address alone.
        appList.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                           std::string(fields[3]) + std::string(kTrackingTag),
                           std::string(fields[4])});
    }
}

std::string AppParseManager::RefusalReport(std::string_view fileName) const {
    if (refused.empty()) return {};
    const RefusedAppLine& first = refused.front();
    std::string report = "Promoted apps: " + std::string(fileName) + ":" +
                         std::to_string(first.line) + ": " + first.reason;
    // Three refused lines give the first one's reason, then "; 2 more lines refused".
    if (const std::size_t more = refused.size() - 1; more > 0)
        report +=
            "; " + std::to_string(more) + (more == 1 ? " more line" : " more lines") + " refused";
    report += appList.empty() ? "; no app is left, the corner stays empty"
                              : "; the corner shows the " + std::to_string(appList.size()) +
                                    (appList.size() == 1 ? " app" : " apps") + " read";
    return report;
}

}  // namespace Quillmoor::Plus
