#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A class's name without its namespaces ("TipsManager"), for messages that name a class and for
// names taken from the type (a window's holder); a template's arguments stay whole.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
