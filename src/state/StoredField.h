#pragma once
// A value of the player's state beside the key it is stored under, so that a writer lists the
// keys it saves together instead of spelling out one store call each. A number is stored as an
// int, a text as a string; the text is only viewed, so a list lives no longer than its statement.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>

namespace engine {
class Preferences;
}

namespace Quillmoor::Zarvok {

struct StoredField {
    StoredField(std::string_view key, std::int32_t number) : key(key), value(number) {}
    StoredField(std::string_view key, std::string_view text) : key(key), value(text) {}

    std::string_view key;
    std::variant<std::int32_t, std::string_view> value;
};

// Writes the fields in their order into the store's cache; the next flush commits them.
void WriteFields(engine::Preferences& prefs, std::initializer_list<StoredField> fields);

}  // namespace Quillmoor::Zarvok
