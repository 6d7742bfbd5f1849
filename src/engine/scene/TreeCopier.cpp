/*
 * Copies trees in two passes. The first makes the objects and components and notes them beside
 * their originals in `inOrder_`. The second copies the saved fields pair by pair and turns
 * references to an original into references to its copy. It has to wait for the first, because a
 * field may refer to something that is met only later in the tree.
 */
#include "engine/scene/TreeCopier.h"

#include <unordered_map>

namespace engine {

std::vector<SceneObject*> TreeCopier::Copy(std::span<const SceneObject* const> roots) {
  TreeCopier copier;
  std::vector<SceneObject*> copies;
  copies.reserve(roots.size());
  for (const SceneObject* root : roots) copies.push_back(&copier.Build(*root, nullptr));
  copier.Fill(0);
  return copies;
}

std::size_t TreeCopier::CopyInto(const SceneObject& original, SceneObject& target) {
  target.RequireRoomFor(original.height() - 1);
  const meta::Type& transformType = *original.transform().type();
  // Comes before the pairs are noted, since it may put another transform in place of the target's
  // own.
  if (!target.transform().type()->IsA(transformType)) target.AddComponent(transformType);
  TreeCopier copier;
  copier.inOrder_ = {{&original, &target}, {&original.transform(), &target.transform()}};
  // The object keeps its own fields, and so does a rectangle that stands in for a plain transform.
  const std::size_t kept = target.transform().type() == &transformType ? 1 : 2;
  for (const auto& component : original.components()) {
    if (component.get() == &original.transform()) continue;
    copier.inOrder_.emplace_back(component.get(), &target.Attach(*component->type()));
  }
  for (const SceneObject* child : original.children()) copier.Build(*child, &target);
  // Skipped pairs are still in the map, so a reference to the original object leads to `target`.
  copier.Fill(kept);
  return copier.inOrder_.size() - kept;
}

void TreeCopier::Fill(std::size_t first) const {
  const std::unordered_map<const Object*, Object*> copyOf(inOrder_.begin(), inOrder_.end());
  const meta::Remap remap = [&](Object* target) {
    const auto found = copyOf.find(target);
    // A null reference, or one that leads out of the copied trees, is kept as it is.
    return found == copyOf.end() ? target : found->second;
  };
  for (const auto& pair : std::span(inOrder_).subspan(first)) {
    Guarded([&] { meta::CopySaved(*pair.second, *pair.first, &remap); });
  }
}

SceneObject& TreeCopier::Build(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = SceneObject::Loose({});
  if (parent) copy.Link(parent, nullptr);
  inOrder_.emplace_back(&original, &copy);
  for (const auto& component : original.components()) {
    inOrder_.emplace_back(component.get(), &copy.Attach(*component->type()));
  }
  for (const SceneObject* child : original.children()) Build(*child, &copy);
  return copy;
}

}  // namespace engine
