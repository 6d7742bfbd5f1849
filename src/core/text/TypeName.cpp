/*
 * Turns runtime type information into readable names, falling back on the raw name when demangling
 * fails.
 */
#include "core/text/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace game {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first "<" ignores colons in template arguments: "a::B<c::D>" gives
  // "B<c::D>".
  const std::size_t scope = name.rfind(':', name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 1);
}

}  // namespace game
