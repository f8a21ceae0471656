/*
 * Replaces the stored save with one read from a JSON file. The file's entries are checked and then
 * loaded by a headless game in memory; what that game holds after quitting is stored, not the
 * file's raw entries. Only then is the real store opened, its current content backed up, and the
 * new entries written. The store is closed and read again to compare. A file that fails the checks
 * is Refused; a backup or a write that fails is Failed.
 */
#include "app/SaveImport.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "app/DataDirectory.h"
#include "app/InstallationCheck.h"
#include "app/MainScene.h"
#include "app/SaveDump.h"
#include "platform/engine/HeadlessGame.h"
#include "platform/engine/Log.h"
#include "platform/services/Analytics.h"
#include "platform/store/PreferenceEntries.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<engine::Preferences::Entry>;

// Keys every save of the game holds once it has saved; a file with none of them is not a save.
constexpr const char* kSaveMarkerKeys[] = {"matCount",    "axesString", "axeBoxString", "coins",
                                           "total_coins", "rubies",     "lastUnlock",   "guide"};

// Only the value that isInt selects is compared; whatever the other field holds does not matter.
bool SameEntry(const engine::Preferences::Entry& a, const engine::Preferences::Entry& b) {
    return a.key == b.key && a.isInt == b.isInt &&
           (a.isInt ? a.intValue == b.intValue : a.stringValue == b.stringValue);
}

// Order and length count too. Both lists compared in this file come from AllEntries, so equal
// saves line up.
bool SameEntries(const Entries& a, const Entries& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameEntry);
}

// The checked entries of the file, or nothing after saying why on `log`.
std::optional<Entries> ReadSaveFile(const fs::path& file, engine::Log& log) {
    const auto refuse = [&](const std::string& why) {
        log.Error(file.string() + ": " + why + "; nothing was imported");
        return std::nullopt;
    };
    std::error_code error;
    // The size is asked first, so an oversized file is turned away before it is read into memory.
    // A file of exactly the limit passes.
    const auto size = fs::file_size(file, error);
    if (error) return refuse("cannot read it: " + error.message());
    if (size > kMaxSaveFileBytes)
        return refuse("too large for a save (" + std::to_string(size) + " bytes, at most " +
                      std::to_string(kMaxSaveFileBytes) + ")");
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that did not open gives an empty text, just as an empty file does; the stream's state
    // tells them apart. The empty file goes on and is refused as not being JSON.
    if (!in && !in.eof()) return refuse("cannot read it");
    std::string why;
    auto entries = ParseSaveJson(text, why);
    if (!entries) return refuse(why);
    // One marker key is enough, so a save lacking some of them still passes, while an empty object
    // is refused.
    const bool isSave = std::any_of(entries->begin(), entries->end(), [](const auto& entry) {
        return std::find(std::begin(kSaveMarkerKeys), std::end(kSaveMarkerKeys), entry.key) !=
               std::end(kSaveMarkerKeys);
    });
    if (!isSave)
        return refuse(
            "not a Zarvok save: it holds none of the game's keys (such as \"matCount\", "
            "\"axesString\" or \"coins\")");
    // The check reads a preferences store, so the entries go into a temporary one in memory; the
    // player's own is not opened for it.
    if (auto fault = FindSaveTableFault(*engine::MemoryPreferencesHolding(*entries)))
        return refuse(*fault);
    return entries;
}

// Picks the start time for the loading game: the save's own leavingTime if it is usable, else
// `now`. With now at 1000, a text of "900" gives 900, while "1200", "0", unreadable text or a
// value stored as an int gives 1000.
double LeavingTimeOr(const Entries& entries, double now) {
    for (const auto& entry : entries) {
        if (entry.key != "leavingTime" || entry.isInt) continue;
        const auto leaving = ParseDouble(entry.stringValue);
        if (leaving && *leaving > 0 && *leaving <= now) return *leaving;
    }
    return now;
}

// A name beside the save for the backup of what an import replaces, never one already taken.
fs::path BackupPath(const fs::path& dataDir, double now) {
    const auto date = engine::DateFromTimeBase(now);
    char stamp[32];
    // Eight digits, a dash and six digits take 15 characters and the closing zero, well within 32.
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", date.year, date.month, date.day,
                  date.hour, date.minute, date.second);
    fs::path path = dataDir / ("zarvok-before-import-" + std::string(stamp) + ".json");
    // The stamp goes down to the second, so a second import within it finds the name taken and
    // gets "-2", the next "-3".
    for (int n = 2; fs::exists(path); ++n)
        path = dataDir /
               ("zarvok-before-import-" + std::string(stamp) + "-" + std::to_string(n) + ".json");
    return path;
}

// Makes the store hold exactly `entries`; the store writes every changed key in one transaction.
void Replace(engine::Preferences& prefs, const Entries& entries) {
    // WriteEntries is given only the new entries, so old keys missing from them must be deleted
    // here, or two saves would end up mixed.
    for (const auto& old : prefs.AllEntries()) {
        const bool kept = std::any_of(entries.begin(), entries.end(),
                                      [&](const auto& entry) { return entry.key == old.key; });
        if (!kept) prefs.DeleteKey(old.key);
    }
    engine::WriteEntries(prefs, entries);
    prefs.Flush();
}

// An import is no session of play: its analytics check is never answered, so analytics stay
// closed, make no user id and have nothing to say among the corrections of the save.
class UnheardAnalytics final : public engine::Analytics {
public:
    void CheckAndFixDependencies(std::function<void(engine::AnalyticsDependency)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void LogEvent(std::string_view, std::string_view, double) override {}
};

}  // namespace

LoadedSave LoadThroughGame(const Entries& entries, double now) {
    engine::HeadlessOptions options;
    options.startTime = LeavingTimeOr(entries, now);
    // Declared before the game, which is handed a pointer to it, so that it is destroyed after the
    // game.
    UnheardAnalytics analytics;
    engine::HeadlessGame game(MainSceneBuilder({.analytics = &analytics}),
                              engine::MemoryPreferencesHolding(entries), options);
    // One frame runs the scene, and the entries are read only after Quit, so anything stored on
    // the way out is among them. The errors this game logged are returned as the repairs.
    game.RunFrames(1);
    game.Quit();
    return {game.prefs().AllEntries(), game.log().errors()};
}

ImportOutcome ImportSaveFile(const fs::path& file, const fs::path& dataDir, double now,
                             engine::Log& log) {
    const auto entries = ReadSaveFile(file, log);
    if (!entries) return ImportOutcome::Refused;
    const LoadedSave loaded = LoadThroughGame(*entries, now);
    for (const auto& repair : loaded.repairs) log.Info("corrected on loading: " + repair);
    const Entries& repaired = loaded.entries;

    std::error_code error;
    fs::create_directories(dataDir, error);
    const std::string database = SaveDatabasePath(dataDir).string();
    auto store = engine::OpenSqlitePreferences(database, log);
    std::string backup;
    // An empty store has nothing to back up; `backup` then stays empty and the messages below
    // leave it out.
    if (!store->AllEntries().empty()) {
        backup = BackupPath(dataDir, now).string();
        // The backup must be written in full before Replace touches the store. If it fails, the
        // import ends here with the current save as it was.
        if (auto why = WriteSaveJsonFile(backup, *store); !why.empty()) {
            log.Error("cannot back up the current save (" + why + "); nothing was imported");
            return ImportOutcome::Failed;
        }
    }
    Replace(*store, repaired);
    // Closes the store, so that the comparison opens the database anew and does not ask the object
    // that did the writing.
    store.reset();
    // The store reports a failed write only on its log: read the file again to be sure.
    if (!SameEntries(engine::OpenSqlitePreferences(database, log)->AllEntries(), repaired)) {
        log.Error("the imported save did not reach " + database +
                  (backup.empty() ? std::string() : "; the previous save is in " + backup));
        return ImportOutcome::Failed;
    }
    log.Info("Imported " + file.string() + " into " + database +
             (backup.empty() ? std::string() : "; the previous save is in " + backup));
    return ImportOutcome::Imported;
}

}  // namespace Quillmoor::Zarvok
