/*
 * Finds objects by path or tag and components by class, and offers the component searches to
 * scripts. The searches across scenes share one walk, which goes down from the roots through
 * active objects and stops as soon as its callback gives an object. The lookups of a single
 * component read the live lists directly, while those that gather several filter a snapshot.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Visits the active objects of a tree until `visit` gives one.
template <class Visit>
SceneObject* SearchActive(SceneObject& object, const Visit& visit) {
  // An inactive object cuts off everything under it, so from a root the walk reaches only what is
  // active all the way up.
  if (!object.activeSelf()) return nullptr;
  if (SceneObject* found = visit(object)) return found;
  for (SceneObject* child : object.children()) {
    if (SceneObject* found = SearchActive(*child, visit)) return found;
  }
  return nullptr;
}

// Gives the first object that `visit` accepts, or null. The children are walked in place, so
// `visit` must not add, remove or reorder objects.
template <class Visit>
SceneObject* SearchScenes(const Visit& visit) {
  for (Scene* scene : Scene::all()) {
    for (SceneObject* root : scene->roots()) {
      if (SceneObject* found = SearchActive(*root, visit)) return found;
    }
  }
  return nullptr;
}

/// Follows a path whose first name must be that of `object`; namesakes are all tried.
SceneObject* Follow(SceneObject& object, std::string_view path, bool activeOnly) {
  // For "Arm/Hand" `slash` is 3: this object must be named "Arm", and its children are tried with
  // "Hand". Without a slash, `substr` up to `npos` is the whole path.
  const std::size_t slash = path.find('/');
  if (path.substr(0, slash) != object.name || (activeOnly && !object.activeSelf())) return nullptr;
  // A slash at the end is ignored: "Arm/" gives the same object as "Arm".
  if (slash == std::string_view::npos || slash + 1 == path.size()) return &object;
  for (SceneObject* child : object.children()) {
    if (SceneObject* found = Follow(*child, path.substr(slash + 1), activeOnly)) return found;
  }
  return nullptr;
}

// This pair lets one set of script methods serve both classes: a component searches from the
// object it belongs to.
SceneObject& ObjectOf(SceneObject& object) { return object; }
SceneObject& ObjectOf(Component& component) { return component.gameObject(); }

}  // namespace

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  const bool fromRoot = path.starts_with('/');
  if (fromRoot) path.remove_prefix(1);
  // "/A/B" is followed as "A/B" from roots only, while "A/B" may begin at any active object, the
  // first full match winning.
  return SearchScenes(
      [&](SceneObject& object) { return fromRoot && object.parent_ ? nullptr : Follow(object, path, true); });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view wanted) {
  std::vector<Ref<SceneObject>> found;
  // Giving null each time keeps the walk going to its end; giving the object would stop it at the
  // first match.
  SearchScenes([&](SceneObject& object) {
    if (object.tag == wanted) found.emplace_back(object);
    return nullptr;
  });
  return found;
}

std::vector<Ref<Component>> SceneObject::FindAllOfType(const meta::Type& type) {
  std::vector<Ref<Component>> found;
  SearchScenes([&](SceneObject& object) {
    for (const Ref<Component>& component : object.GetComponents(type)) found.push_back(component);
    return nullptr;
  });
  return found;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<SceneObject*>(this);
  // `Follow` compares the name of the object it starts at, so it starts at the children and this
  // object's own name is no part of the path.
  for (SceneObject* child : children_) {
    if (SceneObject* found = Follow(*child, path, false)) return found;
  }
  return nullptr;
}

Ref<Component> SceneObject::GetComponent(const meta::Type& type) const {
  for (const auto& component : components_) {
    if (component->type()->IsA(type)) return component.get();
  }
  return nullptr;
}

Ref<Component> SceneObject::GetComponentInChildren(const meta::Type& type, bool includeInactive) const {
  if (const Ref<Component> own = GetComponent(type)) return own;
  for (const SceneObject* child : children_) {
    // Only the child's own flag counts. Below an inactive ancestor of this object, children that
    // are themselves switched on are still searched.
    if (!includeInactive && !child->activeSelf_) continue;
    if (const Ref<Component> found = child->GetComponentInChildren(type, includeInactive)) return found;
  }
  return nullptr;
}

Ref<Component> SceneObject::GetComponentInParent(const meta::Type& type, bool includeInactive) const {
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
    // An inactive ancestor is passed over but does not end the climb: from C under an inactive B
    // under A, C is asked and then A.
    if (object != this && !includeInactive && !object->activeSelf_) continue;
    if (const Ref<Component> found = object->GetComponent(type)) return found;
  }
  return nullptr;
}

std::vector<Ref<Component>> SceneObject::GetComponents(const meta::Type& type) const {
  return Snapshot(*this, Reach::Self).OfType(type);
}

std::vector<Ref<Component>> SceneObject::GetComponentsInChildren(const meta::Type& type, bool includeInactive) const {
  return Snapshot(*this, includeInactive ? Reach::All : Reach::Active).OfType(type);
}

// Copies the matches out of the shared stack, so that the result outlives the snapshot, whose
// destructor cuts the stack back. `ForEach` has already left out components that are no longer
// alive.
std::vector<Ref<Component>> SceneObject::Snapshot::OfType(const meta::Type& type) const {
  std::vector<Ref<Component>> found;
  ForEach([&](Component& component) {
    if (component.type()->IsA(type)) found.emplace_back(component);
  });
  return found;
}

// A script that leaves out the last argument gets false, as a C++ caller does.
template <class Self, class Base>
void SceneObject::DescribeSearches(meta::Class<Self, Base>& c) {
  using Type = const meta::Type&;
  using Inactive = std::optional<bool>;
  c.Method("GetComponent", [](Self& self, Type type) { return ObjectOf(self).GetComponent(type); });
  c.Method("GetComponents", [](Self& self, Type type) { return ObjectOf(self).GetComponents(type); });
  c.Method("GetComponentInChildren", [](Self& self, Type type, Inactive inactive) {
    return ObjectOf(self).GetComponentInChildren(type, inactive.value_or(false));
  });
  c.Method("GetComponentsInChildren", [](Self& self, Type type, Inactive inactive) {
    return ObjectOf(self).GetComponentsInChildren(type, inactive.value_or(false));
  });
  c.Method("GetComponentInParent", [](Self& self, Type type, Inactive inactive) {
    return ObjectOf(self).GetComponentInParent(type, inactive.value_or(false));
  });
}

// The definition is visible only in this source file, so each class described elsewhere needs its
// instantiation here to link.
template void SceneObject::DescribeSearches(meta::Class<SceneObject, Object>&);
template void SceneObject::DescribeSearches(meta::Class<Component, Object>&);

}  // namespace engine
