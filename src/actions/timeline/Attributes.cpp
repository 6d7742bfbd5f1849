/*
 * Tests whether an object has a component of each listed class; an empty list accepts any object.
 */
#include "actions/timeline/Attributes.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

bool ObjectTemplate::CheckForDependencies(const SceneObject& object) const {
  return std::all_of(dependencies.begin(), dependencies.end(),
                     [&](const meta::Type* type) { return static_cast<bool>(object.GetComponent(*type)); });
}

}  // namespace game
