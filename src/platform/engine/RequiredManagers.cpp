/*
 * Records each manager as it is made and later compares its address with the instance its class
 * has registered by then, telling a manager that is gone from one that was displaced.
 */
#include "RequiredManagers.h"

#include "Component.h"
#include "TypeName.h"

namespace engine {

void RequiredManagers::Add(const std::type_info& type, const Component& made,
                           std::function<const Component*()> registered) {
    // Both names are copied now, because the manager may no longer exist when Problems has to name
    // it.
    entries_.push_back(
        {ShortTypeName(type), made.gameObject().name(), &made, std::move(registered)});
}

std::vector<std::string> RequiredManagers::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

std::vector<std::string> RequiredManagers::Problems() const {
    std::vector<std::string> lines;
    for (const Entry& entry : entries_) {
        const Component* registered = entry.registered();
        // Only the address is compared; entry.made must not be dereferenced here.
        if (registered == entry.made) continue;
        const std::string made = entry.name + " made on \"" + entry.objectName + "\"";
        lines.push_back(registered == nullptr
                            ? "Manager missing: " + made + " is gone"
                            : "Manager displaced: " + made + " is replaced by one on \"" +
                                  registered->gameObject().name() + "\"");
    }
    return lines;
}

}  // namespace engine
