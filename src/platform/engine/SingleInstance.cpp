/*
 * Writes a missing manager's short type name to stderr, then aborts, so control never returns.
 */
#include "SingleInstance.h"

#include <cstdio>
#include <cstdlib>

#include "TypeName.h"

namespace engine {

void StopForMissingManager(const std::type_info& type) {
    std::fprintf(stderr, "Manager missing: %s was reached, but this scene has none\n",
                 ShortTypeName(type).c_str());
    std::abort();
}

}  // namespace engine
