#pragma once
// The in-memory half of every preference store: a hash map of keys to an int or a string (the
// game rewrites some twenty keys on every payout, so a look-up must be cheap; the listing sorts).
// An int and a string are different kinds of value for the same key (setting one replaces the
// other; reading the wrong kind gives the default). Stores that persist learn of each real change
// through OnKeyChanged, so an unchanged re-write costs nothing at the next flush.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/engine/Preferences.h"

namespace engine {

class PreferenceCache : public Preferences {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<Entry> AllEntries() const override;

protected:
    using Value = std::variant<int, std::string>;
    // The key's value changed or the key was deleted.
    virtual void OnKeyChanged(std::string_view /*key*/) {}
    const Value* Find(std::string_view key) const;
    // Fills the cache from storage without counting as a change.
    void Load(std::string key, Value value) {
        values_.insert_or_assign(std::move(key), std::move(value));
    }

private:
    // Hashes a key given as a string or a view alike, so a look-up builds no string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    // Stores `value` as a T, with one look-up; an equal value already there is no change.
    template <class T, class Given>
    void Set(std::string_view key, const Given& value);
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace engine
