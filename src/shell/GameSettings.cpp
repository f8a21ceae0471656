/*
 * Turns the JSON settings text into a GameSettings, starting from the struct's defaults and
 * overwriting a member only when its value passes a check. LoadGameSettings fetches the text and
 * hands it to ReadGameSettings, which parses it, runs ReadAll over one SettingsReader and then
 * reports the leftover keys. The reader remembers the keys it was asked for, so that report is
 * right only after ReadAll has finished. An unusable value costs its own setting or section, while
 * a missing or unparsable text leaves everything at its default.
 */
#include "shell/GameSettings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Quillmoor::Plus {

namespace {

using nlohmann::json;

constexpr double kLongestReminderSeconds = 365.0 * 24 * 3600;
constexpr int kMostRubies = 1000000;
// Links are opened by the system; only web and store addresses are.
constexpr std::array<std::string_view, 4> kAddressSchemes = {"https://", "http://", "market://",
                                                             "itms-apps://"};

// Number text for log lines, with the stream's six significant digits: 0.5 stays 0.5, but
// kLongestReminderSeconds comes out as 3.1536e+07.
std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsAddress(const std::string& text) {
    if (text.empty()) return true;  // no page
    for (std::string_view scheme : kAddressSchemes)
        if (text.rfind(scheme, 0) == 0 && text.size() > scheme.size()) return true;
    return false;
}

// Walks the file's members by dotted key, notes which keys the game knows, and logs every value
// it cannot use; the target then keeps its default.
class SettingsReader {
public:
    SettingsReader(const json& root, std::string_view file, engine::Log& log)
        : root_(root), file_(file), log_(log) {}

    // Both bounds are allowed values, and a whole number in the file is accepted too. Until a
    // value passes, `into` still holds the default, which is why the refusal can print it.
    void Number(const std::string& key, double& into, double min, double max) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_number() && value->get<double>() >= min && value->get<double>() <= max)
            into = value->get<double>();
        else
            Refuse(key, "a number from " + Shown(min) + " to " + Shown(max), Shown(into));
    }

    void Whole(const std::string& key, int& into, int min, int max) {
        const json* value = Find(key);
        if (value == nullptr) return;
        // The range is checked in 64 bits before narrowing to int, so 3000000000 is refused
        // instead of wrapping into a wrong value. A number written as 5.0 is not an integer to the
        // parser and is refused as well.
        if (value->is_number_integer() && value->get<std::int64_t>() >= min &&
            value->get<std::int64_t>() <= max)
            into = value->get<int>();
        else
            Refuse(key, "a whole number from " + std::to_string(min) + " to " + std::to_string(max),
                   std::to_string(into));
    }

    void Switch(const std::string& key, bool& into) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_boolean())
            into = value->get<bool>();
        else
            Refuse(key, "true or false", into ? "true" : "false");
    }

    void Text(const std::string& key, std::string& into) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_string())
            into = value->get<std::string>();
        else
            Refuse(key, "a text", Quoted(into));
    }

    // All or nothing: one entry that is not a text refuses the whole list. An empty list is
    // accepted.
    void Texts(const std::string& key, std::vector<std::string>& into) {
        const json* value = Find(key);
        if (value == nullptr) return;
        std::vector<std::string> read;
        if (value->is_array())
            for (const json& entry : *value)
                if (entry.is_string()) read.push_back(entry.get<std::string>());
        // Entries of another type were skipped above, so ["a", 3] gives 1 text for 2 entries and
        // fails here.
        if (value->is_array() && read.size() == value->size())
            into = std::move(read);
        else
            Refuse(key, "a list of texts", "list");
    }

    void Address(const std::string& key, std::string& into) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (value->is_string() && IsAddress(value->get<std::string>()))
            into = value->get<std::string>();
        else
            Refuse(key, "an https, http, market or itms-apps address", Quoted(into));
    }

    // Replaces the whole list or leaves it alone: the first bad entry ends the read, so defaults
    // and file entries never mix. Unlike Texts, it refuses an empty list.
    void Reminders(const std::string& key, std::vector<Reminder>& into) {
        const json* value = Find(key);
        if (value == nullptr) return;
        if (!value->is_array() || value->empty()) {
            Refuse(key, "a list of reminders", "list");
            return;
        }
        std::vector<Reminder> read;
        for (std::size_t i = 0; i < value->size(); ++i) {
            const json& entry = (*value)[i];
            const std::string at = key + "[" + std::to_string(i) + "]";
            // An entry that is not an object gets the end iterator for both members, so it is
            // refused below as if delaySeconds were missing. The end test must stay first in each
            // condition, because the later tests dereference the iterator.
            const auto delay = entry.is_object() ? entry.find("delaySeconds") : entry.end();
            const auto text = entry.is_object() ? entry.find("text") : entry.end();
            if (delay == entry.end() || !delay->is_number() || delay->get<double>() <= 0 ||
                delay->get<double>() > kLongestReminderSeconds) {
                Refuse(at + ".delaySeconds",
                       "a number of seconds above 0 and at most " + Shown(kLongestReminderSeconds),
                       "list");
                return;
            }
            if (text == entry.end() || !text->is_string() || text->get<std::string>().empty()) {
                Refuse(at + ".text", "the key of a localized text", "list");
                return;
            }
            // ReportUnknownIn does not descend into a key that was read, so stray members of a
            // reminder have to be reported here. They don't refuse the entry.
            for (const auto& [member, unused] : entry.items())
                if (member != "delaySeconds" && member != "text") Unknown(at + "." + member);
            read.push_back({delay->get<double>(), text->get<std::string>()});
        }
        into = std::move(read);
    }

    // Every member of the file that no read above asked for.
    void ReportUnknown() { ReportUnknownIn(root_, ""); }

private:
    // Walks a dotted key one section at a time. For "rate.Link" the first round looks up "rate" in
    // the root, the second "Link" inside it, and the missing second dot marks the end. Returns
    // null when a part is absent, without a log line, since leaving a setting out is allowed.
    const json* Find(const std::string& key) {
        // Noted before the lookup, so a key counts as known whatever the walk finds.
        leaves_.insert(key);
        const json* node = &root_;  // an object, and so is every section walked into
        std::size_t start = 0;
        while (true) {
            const std::size_t dot = key.find('.', start);
            // The last part has no dot after it; npos as the length then takes the rest of the
            // key.
            const std::string part =
                key.substr(start, dot == std::string::npos ? dot : dot - start);
            const std::string path = key.substr(0, dot);
            const auto found = node->find(part);
            if (found == node->end()) return nullptr;
            node = &*found;
            if (dot == std::string::npos) return node;
            sections_.insert(path);
            if (!node->is_object()) {
                // insert().second is true only the first time, so a "share" that is not an object
                // gives one line, not one for each of its four keys.
                if (reportedSections_.insert(path).second)
                    Fault(path + " must be an object of settings; they keep their defaults");
                return nullptr;
            }
            start = dot + 1;
        }
    }

    // Compares the file's members with the keys noted by Find. A section nobody asked for gives a
    // single line for the section, without its members.
    void ReportUnknownIn(const json& node, const std::string& prefix) {
        for (const auto& [member, value] : node.items()) {
            const std::string key = prefix.empty() ? member : prefix + "." + member;
            if (leaves_.count(key)) continue;
            if (sections_.count(key)) {
                // A known section that is not an object was already reported by Find.
                if (value.is_object()) ReportUnknownIn(value, key);
                continue;
            }
            Unknown(key);
        }
    }

    void Unknown(const std::string& key) { Fault("unknown key " + key + " is ignored"); }

    void Refuse(const std::string& key, const std::string& expected, const std::string& kept) {
        Fault(key + " must be " + expected + "; it keeps its default " + kept);
    }

    void Fault(const std::string& what) { log_.Error("Settings: " + file_ + ": " + what); }

    // Held by reference, so the parsed document must outlive the reader.
    const json& root_;
    std::string file_;
    engine::Log& log_;
    // Full dotted keys asked for, such as "rate.Link"; sections_ holds the prefixes found on the
    // way, such as "rate".
    std::set<std::string> leaves_;
    std::set<std::string> sections_;
    std::set<std::string> reportedSections_;
};

// Each call both reads a key and makes it known. A setting added to GameSettings without a line
// here keeps its default, and its key in the file is logged as unknown.
void ReadAll(SettingsReader& read, GameSettings& settings) {
    auto& offline = settings.offlineEarnings;
    read.Number("offlineEarnings.offlineEarningRate", offline.offlineEarningRate, 0, 100);
    read.Whole("offlineEarnings.DoubleCost", offline.DoubleCost, 0, kMostRubies);
    read.Whole("bonusOffer.RubyCost", settings.bonusOffer.RubyCost, 0, kMostRubies);
    auto& video = settings.rewardedVideo;
    read.Text("rewardedVideo.adUnitIdHigh", video.adUnitIdHigh);
    read.Text("rewardedVideo.adUnitIdMiddle", video.adUnitIdMiddle);
    read.Text("rewardedVideo.adUnitIdAll", video.adUnitIdAll);
    read.Text("rewardedVideo.keyword", video.keyword);
    auto& house = settings.houseVideo;
    read.Number("houseVideo.clipSeconds", house.clipSeconds, 1, 120);
    read.Number("houseVideo.loadSeconds", house.loadSeconds, 0, 60);
    read.Texts("houseVideo.filledUnits", house.filledUnits);
    read.Address("rate.Link", settings.rate.Link);
    read.Address("share.Gurl", settings.share.Gurl);
    read.Text("share.GAppID", settings.share.GAppID);
    read.Address("share.Aurl", settings.share.Aurl);
    read.Text("share.AAppID", settings.share.AAppID);
    read.Address("links.HomePage", settings.links.HomePage);
    read.Address("links.Facebook", settings.links.Facebook);
    read.Address("links.Twitter", settings.links.Twitter);
    read.Address("links.Tiktok", settings.links.Tiktok);
    read.Reminders("notifications.reminders", settings.notifications.reminders);
    read.Text("crossPromotion.appList", settings.crossPromotion.appList);
    read.Switch("crossPromotion.locked", settings.crossPromotion.locked);
    read.Whole("crossPromotion.rotateSeconds", settings.crossPromotion.rotateSeconds, 1, 100000);
    read.Switch("analytics.enabled", settings.analytics.enabled);
    read.Number("periodicSave.minSecondsBetween", settings.periodicSave.minSecondsBetween, 0, 60);
}

}  // namespace

GameSettings ReadGameSettings(const std::string* text, std::string_view fileName,
                              engine::Log& log) {
    GameSettings settings;
    const std::string file(fileName);
    const std::string fallback = "; every setting keeps its default";
    // These three early returns hand back untouched defaults, each with one log line.
    if (text == nullptr) {
        log.Error("Settings: " + file + " is missing" + fallback);
        return settings;
    }
    json root;
    if (const auto fault = engine::ParseJson(*text, root)) {
        log.Error("Settings: " + file + ":" + fault->Where() + ": " + fault->reason + fallback);
        return settings;
    }
    // Find and ReportUnknownIn rely on the root being an object, so a valid text such as [1, 2]
    // has to stop here.
    if (!root.is_object()) {
        log.Error("Settings: " + file + " is not a JSON object of sections" + fallback);
        return settings;
    }
    SettingsReader read(root, file, log);
    ReadAll(read, settings);
    read.ReportUnknown();
    return settings;
}

GameSettings LoadGameSettings(const engine::Resources* resources, engine::Log& log) {
    const std::string path(kGameSettingsPath);
    // A null text makes ReadGameSettings log the file as missing, so both cases share one message.
    if (resources == nullptr || !resources->Exists(path))
        return ReadGameSettings(nullptr, path, log);
    const std::optional<std::string> text = resources->LoadText(path);
    if (!text) return GameSettings{};  // unreadable: the resources said why
    return ReadGameSettings(&*text, path, log);
}

}  // namespace Quillmoor::Plus
