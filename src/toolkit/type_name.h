#pragma once
// The plain class name of a type ("FadeView", not "Zuvo::FadeView"), as messages show it.
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Zuvo {

inline std::string PlainTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments' namespaces too coarse to matter; keep the last qualified part.
  const size_t angle = name.find('<');
  const size_t cut = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

template <class T>
std::string PlainTypeName() {
  return PlainTypeName(typeid(T));
}

}  // namespace Zuvo
