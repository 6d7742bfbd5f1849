#pragma once

#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

/// Copies trees of scene objects by their classes' saved fields.
class TreeCopier {
 public:
  /// The copies are in no scene yet. A reference into any of the trees leads to the copy of its target.
  static std::vector<SceneObject*> Copy(std::span<const SceneObject* const> roots);

 private:
  SceneObject& Build(const SceneObject& original, SceneObject* parent);

  std::vector<std::pair<const Object*, Object*>> inOrder_;
};

}  // namespace engine
