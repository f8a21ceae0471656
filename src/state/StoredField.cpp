/*
 * Stores a list of keys with their values, choosing the int or the string setter by what each
 * field's variant holds.
 */
#include "state/StoredField.h"

#include "platform/engine/Preferences.h"

namespace Quillmoor::Zarvok {

void WriteFields(engine::Preferences& prefs, std::initializer_list<StoredField> fields) {
    for (const StoredField& field : fields) {
        if (const auto* number = std::get_if<std::int32_t>(&field.value))
            prefs.SetInt(field.key, *number);
        else
            prefs.SetString(field.key, std::get<std::string_view>(field.value));
    }
}

}  // namespace Quillmoor::Zarvok
