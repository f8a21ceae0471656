/*
 * Holds a scene's language tables and answers lookups by key from one of them. Awake loads the
 * fallback table and SetLanguage loads another on demand; tables_ keeps each attempt, failed ones
 * included, so a code is read at most once. Text and sprite lookups go through Lookup, which picks
 * a whole table and never mixes two. SetLanguage switches current_, then refreshes the registered
 * components, then calls the listeners. Components are held as raw pointers, so they have to
 * unregister before they die.
 */
#include "Localization.h"

#include <algorithm>

#include "LocalizationFile.h"
#include "LocalizedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace engine {

// Leaves `instance` on the first service, which is how Awake of a second one finds `instance !=
// this` and stops before loading anything.
void Localization::RegisterInstance() {
    if (instance == nullptr) SingleInstance::RegisterInstance();
}

void Localization::Awake() {
    if (instance != this) {
        scene().log().Error("Localization: a second service on \"" + gameObject().name() +
                            "\" is ignored");
        return;
    }
    LoadTable(fallbackLanguage);
    // Set after the load because a non-empty current_ is what IsInitialized reports: whoever waits
    // for it finds the table already tried, even if its file failed.
    current_ = fallbackLanguage;
}

// True can also mean "on its way": in a scene not yet started `instance` may still be null, so
// callers have to wait for IsInitialized before using the service.
bool Localization::LoadIfAbsent(Scene& scene) {
    if (instance != nullptr) return true;
    scene.CreateObject("Localization").AddComponent<Localization>();
    // In a scene not yet started the service wakes with the others.
    return instance != nullptr || !scene.started();
}

// The fallback is accepted even when supportedLanguages does not list it.
bool Localization::IsSupported(std::string_view code) const {
    return code == fallbackLanguage ||
           std::find(supportedLanguages.begin(), supportedLanguages.end(), code) !=
               supportedLanguages.end();
}

void Localization::LoadTable(const std::string& code) {
    if (tables_.contains(code)) return;
    // The entry is made before the file is read, with usable still false. Both early returns below
    // leave it that way, so a failed language is neither read nor logged again.
    LoadedTable& loaded = tables_[code];
    const std::string path = folder + "/" + code + ".json";
    const std::string fallsBack = code == fallbackLanguage
                                      ? "texts show their keys"
                                      : "texts fall back to " + fallbackLanguage;
    Log& log = scene().log();
    const Resources* resources = scene().services().resources;
    std::optional<std::string> text;
    // Without a resources service the text stays unset and is handled like a missing file.
    if (resources != nullptr && resources->Exists(path)) text = resources->LoadText(path);
    if (!text) {
        log.Error("Localization: language file " + path + " is missing; " + fallsBack);
        return;
    }
    LanguageFile file = ParseLanguageFile(*text);
    if (!file.error.empty()) {
        log.Error("Localization: language file " + path + " is malformed (" + file.error + "); " +
                  fallsBack);
        return;
    }
    // A bad entry costs only itself; the rest of the table still becomes usable.
    for (const std::string& skipped : file.skipped)
        log.Error("Localization: " + path + ": " + skipped + "; entry skipped");
    loaded.table.texts = std::move(file.texts);
    loaded.table.sprites = std::move(file.sprites);
    loaded.usable = true;
}

// Null means the code was never tried; a table whose file failed is returned with usable false, so
// callers check both.
const Localization::LoadedTable* Localization::Loaded(const std::string& code) const {
    auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : &it->second;
}

bool Localization::SetLanguage(std::string_view code) {
    if (!IsSupported(code)) {
        scene().log().Error("Localization: language \"" + std::string(code) +
                            "\" is not supported; kept " + current_);
        return false;
    }
    // Past this point the switch stands: if the file turns out unusable, the language is still
    // current, Lookup serves the fallback and the result is true.
    current_ = std::string(code);
    LoadTable(current_);
    RefreshComponents();
    // Listeners may add or remove listeners; notify the ones present now.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(current_);
    return true;
}

void Localization::RefreshComponents() {
    // Works on a copy since a Refresh may register or unregister components. The check before each
    // call skips pointers that left the list meanwhile, which may no longer be valid.
    const std::vector<LocalizedComponent*> components = components_;
    for (LocalizedComponent* component : components)
        if (IsRegistered(*component)) component->Refresh();
}

// Chooses by file, not by key. With "de" current and its file malformed, the "en" table answers;
// with "de" loaded but lacking a key, "en" is not asked.
const Localization::LoadedTable* Localization::Lookup() const {
    const LoadedTable* current = Loaded(current_);
    if (current != nullptr && current->usable) return current;
    const LoadedTable* fallback = Loaded(fallbackLanguage);
    return fallback != nullptr && fallback->usable ? fallback : nullptr;
}

std::string Localization::Get(std::string_view key) const {
    const std::string keyText(key);
    const LoadedTable* table = Lookup();
    if (table == nullptr) return keyText;  // no usable file at all (already reported)
    if (auto it = table->table.texts.find(keyText); it != table->table.texts.end())
        return it->second;
    // Names the table that was really searched: if "de" is unusable and "en" lacks "title", the
    // miss is recorded as "en:title". The set's insert succeeds only the first time, so a label
    // refreshed repeatedly logs once.
    const std::string& language = table == Loaded(current_) ? current_ : fallbackLanguage;
    if (reported_.insert(language + ":" + keyText).second)
        scene().log().Error("Localization: no text for key \"" + keyText + "\" in " + language +
                            "; the label stays empty");
    return {};
}

std::string Localization::GetFormat(std::string_view key,
                                    const std::vector<std::string>& arguments) const {
    return FormatPlaceholders(Get(key), arguments);
}

// Unlike Get, a miss is not logged and the key is never returned in place of a path.
std::string Localization::GetSprite(std::string_view key) const {
    const LoadedTable* table = Lookup();
    if (table == nullptr) return {};
    auto it = table->table.sprites.find(std::string(key));
    return it == table->table.sprites.end() ? std::string() : it->second;
}

int Localization::AddLanguageChangedListener(std::function<void(const std::string&)> listener) {
    // Ids start at 1 and count up without reuse, so 0 can stand for no listener, as in
    // LanguageListener.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveLanguageChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Localization::Register(LocalizedComponent& component) {
    if (!IsRegistered(component)) components_.push_back(&component);
}

void Localization::Unregister(LocalizedComponent& component) {
    std::erase(components_, &component);
}

bool Localization::IsRegistered(const LocalizedComponent& component) const {
    return std::find(components_.begin(), components_.end(), &component) != components_.end();
}

void Localization::LoadNextScene() {
    if (nextScene)
        nextScene();
    else
        scene().log().Error("Localization: no next scene is configured");
}

// Scans the text once, left to right, and does not rescan inserted arguments, so braces inside an
// argument stay literal. "{1}/{0}" with "a" and "b" gives "b/a".
std::string FormatPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t end = i + 1;
            std::size_t index = 0;
            // Reads at most six digits, which keeps index below 1000000 and free of overflow; with
            // a seventh digit the '}' test fails and the text stays as written.
            while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - i <= 6)
                index = index * 10 + static_cast<std::size_t>(text[end++] - '0');
            // Rejects "{}", an unclosed brace and an index without an argument.
            if (end > i + 1 && end < text.size() && text[end] == '}' && index < arguments.size()) {
                result += arguments[index];
                i = end + 1;
                continue;
            }
        }
        // Only one character is copied, so a placeholder right after a stray brace is still found:
        // "{{0}}" with "a" gives "{a}".
        result += text[i++];
    }
    return result;
}

}  // namespace engine
