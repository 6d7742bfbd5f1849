/*
 * Builds the error for using a dead reference, naming the class by `SimpleName`.
 */
#include "engine/meta/Ref.h"

#include "engine/base/Error.h"
#include "engine/meta/Type.h"

namespace engine {

void ThrowMissing(const std::type_info& reference) {
  throw Error("the {} is missing or was destroyed", meta::SimpleName(reference));
}

}  // namespace engine
