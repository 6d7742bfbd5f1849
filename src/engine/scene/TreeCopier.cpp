#include "engine/scene/TreeCopier.h"

#include <unordered_map>

namespace engine {

std::vector<SceneObject*> TreeCopier::Copy(std::span<const SceneObject* const> roots) {
  TreeCopier copier;
  std::vector<SceneObject*> copies;
  copies.reserve(roots.size());
  for (const SceneObject* root : roots) copies.push_back(&copier.Build(*root, nullptr));

  const std::unordered_map<const Object*, Object*> copyOf(copier.inOrder_.begin(), copier.inOrder_.end());
  const meta::Remap remap = [&](Object* target) {
    const auto found = copyOf.find(target);
    return found == copyOf.end() ? target : found->second;
  };
  for (const auto& pair : copier.inOrder_) Guarded([&] { meta::CopySaved(*pair.second, *pair.first, &remap); });
  return copies;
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
