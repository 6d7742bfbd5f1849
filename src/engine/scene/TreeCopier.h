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
  /// Gives an object of a template the transform of another, and copies of its components and children.
  /// Tells how many objects and components that made.
  static std::size_t CopyInto(const SceneObject& original, SceneObject& target);

 private:
  SceneObject& Build(const SceneObject& original, SceneObject* parent);
  /// Copies the saved fields of the pairs from `first` on.
  void Fill(std::size_t first) const;

  std::vector<std::pair<const Object*, Object*>> inOrder_;
};

}  // namespace engine
