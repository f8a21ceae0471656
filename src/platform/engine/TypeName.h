#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A class's name without its namespaces ("TipsManager"), for messages that name a class.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
