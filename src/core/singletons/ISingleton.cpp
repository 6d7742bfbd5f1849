/*
 * Joins base and full class name, turning dots into underscores so the name has none.
 */
#include "core/singletons/ISingleton.h"

#include "core/text/Text.h"

namespace game {

std::string detail::SingletonTableName(std::string_view base, const meta::Type& manager) {
  return std::string(base) + '_' + ReplaceAll(manager.fullName(), ".", "_");
}

}  // namespace game
