#pragma once

#include <string>
#include <typeinfo>

namespace nest {

/// The readable, namespace-qualified name of a type ("nest::Board").
std::string DemangledName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return DemangledName(typeid(T));
}

/// The name without namespaces or template arguments' qualification ("Board").
template <class T>
std::string ShortTypeName() {
    std::string full = FullTypeName<T>();
    const auto cut = full.rfind("::", full.find('<'));
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace nest
