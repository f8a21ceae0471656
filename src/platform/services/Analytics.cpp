/*
 * Maps each dependency status to a fixed name. The views point to string literals, so they stay
 * valid for the whole run.
 */
#include "Analytics.h"

namespace engine {

std::string_view NameOf(AnalyticsDependency status) {
    // There is no default case, so a compiler that checks switches over enums can report a status
    // added without a name; a value outside the enum ends up as "UnavailableOther".
    switch (status) {
        case AnalyticsDependency::Available:
            return "Available";
        case AnalyticsDependency::UnavailableDisabled:
            return "UnavailableDisabled";
        case AnalyticsDependency::UnavailableInvalid:
            return "UnavailableInvalid";
        case AnalyticsDependency::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependency::UnavailablePermission:
            return "UnavailablePermission";
        case AnalyticsDependency::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case AnalyticsDependency::UnavailableUpdating:
            return "UnavailableUpdating";
        case AnalyticsDependency::UnavailableOther:
            break;
    }
    return "UnavailableOther";
}

}  // namespace engine
