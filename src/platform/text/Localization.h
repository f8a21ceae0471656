#pragma once
// The localization service: per-language key → text (and key → picture) tables, loaded from
// "<folder>/<code>.json" through the scene's resources, with a current language and the list of
// localized components it keeps up to date.
//
// It lives in the scene as a component (one per scene, reachable through `instance`). On creation
// it loads the fallback language, so it is initialised from its first moment; the game then picks
// the player's language with SetLanguage. A language change refreshes every registered localized
// component at once and then notifies the listeners.
// Optional (Find): the engine's text components also run in scenes that have no texts at all.
//
// A key the current language lacks gives no text (an empty label): a translation is never mixed
// with another language. Only when the current language's file is missing or malformed are the
// fallback language's texts shown instead, and the key itself when that file fails too. A missing
// key, or a language file that is missing or malformed, is logged once.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/SingleInstance.h"

namespace engine {

class Scene;
class LocalizedComponent;

class Localization : public SingleInstance<Localization> {
public:
    using SingleInstance::Get;  // the service itself, beside Get(key) for a text

    // Scene data, set before the scene starts.
    std::string folder = "i18n";          // resources folder of the language files
    std::string fallbackLanguage = "en";  // code of the complete language
    std::vector<std::string>
        supportedLanguages;           // codes SetLanguage accepts (empty: only fallback)
    std::function<void()> nextScene;  // what LoadNextScene moves on to, if anything

    void Awake() override;  // a second service is ignored: the first stays

    // Brings the service into a scene that lacks one; false only when that is impossible.
    static bool LoadIfAbsent(Scene& scene);

    bool IsInitialized() const { return !current_.empty(); }
    const std::string& currentLanguage() const { return current_; }

    // Makes `code` current when it is a supported language, refreshes every localized component
    // and notifies the listeners; false (and no change at all) for an unsupported code.
    bool SetLanguage(std::string_view code);

    std::string Get(std::string_view key) const;
    // The text with "{0}", "{1}" … replaced by the arguments in order.
    std::string GetFormat(std::string_view key, const std::vector<std::string>& arguments) const;
    // The picture path of the key in the current language (the fallback's when the current
    // language's file is unusable); empty for none.
    std::string GetSprite(std::string_view key) const;

    // Listeners of the language-changed notification; the id removes one again.
    int AddLanguageChangedListener(std::function<void(const std::string& code)> listener);
    void RemoveLanguageChangedListener(int id);

    // The localized components kept up to date (each registers itself once).
    void Register(LocalizedComponent& component);
    void Unregister(LocalizedComponent& component);
    bool IsRegistered(const LocalizedComponent& component) const;
    std::size_t registeredCount() const { return components_.size(); }

    void LoadNextScene();

protected:
    void RegisterInstance() override;  // only while no service is registered

private:
    struct Table {
        std::unordered_map<std::string, std::string> texts;
        std::unordered_map<std::string, std::string> sprites;
    };
    struct LoadedTable {
        Table table;
        bool usable = false;  // false when the file was missing or malformed (already logged)
    };
    bool IsSupported(std::string_view code) const;
    void LoadTable(const std::string& code);  // once per code
    const LoadedTable* Loaded(const std::string& code) const;
    // The table lookups go to: the current language's, or the fallback's when that is unusable.
    const LoadedTable* Lookup() const;
    void RefreshComponents();

    std::string current_;
    std::unordered_map<std::string, LoadedTable> tables_;
    std::vector<LocalizedComponent*> components_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> listeners_;
    int nextListenerId_ = 1;
    mutable std::set<std::string, std::less<>> reported_;  // "<code>:<key>" misses already logged
};

// "{0}", "{1}" … in `text` replaced by the arguments in order; other braces stay as they are.
std::string FormatPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace engine
