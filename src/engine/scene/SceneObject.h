#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Scene;
class Template;

/// A node of a scene or of a template: a name, a transform, components and children. It lives until it is destroyed,
/// with its parent, or with its scene.
///
/// Searches for components go depth first and begin with the object itself, which counts even when it is inactive.
class SceneObject final : public Object {
  struct Key {
    explicit Key() = default;
  };

 public:
  /// No tree is deeper, so that walking one cannot overflow the stack.
  static constexpr int kDeepest = 128;

  std::string name;
  std::string tag;

  explicit SceneObject(Key) {}

  /// Makes a root of the active scene.
  static SceneObject& New(std::string_view name = "SceneObject");
  /// Makes a last child; also in a template.
  SceneObject& NewChild(std::string_view childName);

  /// Copies a template or any other tree, with the name ending in "(Clone)" and the same local placement. The
  /// creation hooks and then the enable hooks of its active objects run before this returns.
  static SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
  static SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                  Transform* parent = nullptr);

  /// Destroys the object and all under it at the end of the frame. Throws for a template.
  void Destroy();
  void DestroyImmediate();
  /// Lets the object's whole tree outlast scene loads.
  void KeepAcrossScenes();

  /// An active object by its name or a path of names; a path that begins with "/" begins at a root.
  static Ref<SceneObject> Find(std::string_view path);
  static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view wanted);
  /// The components of a class on all active objects.
  static std::vector<Ref<Component>> FindAllOfType(const meta::Type& type);
  template <class T>
  static std::vector<Ref<T>> FindAllOfType();

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  int layer() const { return layer_; }
  void setLayer(int layer);

  /// Whether it belongs to a template, where nothing runs.
  bool isTemplate() const { return isTemplate_; }
  Ref<Scene> scene() const;
  Transform& transform() const { return *transform_; }
  Ref<SceneObject> parent() const { return parent_; }
  SceneObject& root() const;
  /// Good until the next change: do not call out while walking these two.
  std::span<SceneObject* const> children() const { return children_; }
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  /// The descendant at a path of names, active or not; the object itself for an empty path.
  Ref<SceneObject> FindChild(std::string_view path) const;

  /// Adds a component; on an active object its creation and enable hooks run before this returns. A class derived
  /// from `Transform` replaces the plain one, and a transform that the object has already is just given back.
  Component& AddComponent(const meta::Type& type);
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(meta::TypeOf<T>()));
  }
  template <class T>
  T& GetOrAddComponent() {
    T* existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  // `T` must be a component class here; for an interface see `FindComponent`.
  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(meta::TypeOf<T>(), includeInactive).get());
  }
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInParent(meta::TypeOf<T>(), includeInactive).get());
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return Narrow<T>(GetComponents(meta::TypeOf<T>()));
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    return Narrow<T>(GetComponentsInChildren(meta::TypeOf<T>(), includeInactive));
  }

  Ref<Component> GetComponent(const meta::Type& type) const;
  Ref<Component> GetComponentInChildren(const meta::Type& type, bool includeInactive = false) const;
  Ref<Component> GetComponentInParent(const meta::Type& type, bool includeInactive = false) const;
  std::vector<Ref<Component>> GetComponents(const meta::Type& type) const;
  std::vector<Ref<Component>> GetComponentsInChildren(const meta::Type& type, bool includeInactive = false) const;

  /// The first component that is a `T`, a class or an interface; or null.
  template <class T>
  T* FindComponent() const;
  /// Calls `visit` with each component that is a `T`, enabled or not. It allocates nothing, and `visit` may call out.
  template <class T, class Visit>
  void ForEachComponent(const Visit& visit) const;
  /// The same for the object and its descendants.
  template <class T, class Visit>
  void ForEachComponentInChildren(const Visit& visit, bool includeInactive = false) const;

  /// Calls a method by name on every component that has it, and tells whether one had.
  bool SendMessage(std::string_view method, const meta::Argument& argument = {});

  /// For the objects of a template, the template.
  std::shared_ptr<Object> Keeper() const override;

  static void Describe(meta::Class<SceneObject, Object>& c);

 private:
  friend Component;
  friend class Engine;
  friend Scene;
  friend Template;
  friend Transform;
  friend class TreeCopier;

  enum class Reach { Self, Active, All };

  /// The components of a tree as they were, on a stack that all walks share.
  class Snapshot {
   public:
    Snapshot();
    Snapshot(const SceneObject& root, Reach reach) : Snapshot() { Add(root, reach); }
    ~Snapshot() { stack_.resize(begin_); }
    Snapshot(const Snapshot&) = delete;

    void Add(const SceneObject& root, Reach reach);
    std::vector<Ref<Component>> OfType(const meta::Type& type) const;
    template <class Visit>
    void ForEach(const Visit& visit) const {
      for (std::size_t i = begin_, end = stack_.size(); i < end; ++i) {
        if (stack_[i]->alive()) visit(*stack_[i]);
      }
    }

   private:
    std::vector<Component*>& stack_;
    std::size_t begin_;
  };

  template <class T>
  static T* Cast(Component& component);
  template <class T>
  static std::vector<Ref<T>> Narrow(const std::vector<Ref<Component>>& components);
  template <class Self, class Base>
  static void DescribeSearches(meta::Class<Self, Base>& c);

  /// Makes an object that is nowhere yet and counts as part of a template.
  static SceneObject& Loose(std::string_view name);
  static void DestroyDoomed();
  /// Runs the hooks that the components are owed.
  static void Settle(const Snapshot& components);

  void Link(SceneObject* parent, Scene* scene);
  void Unlink();
  /// Brings what is inherited from the parent up to date, here and below.
  void Inherit();
  bool IsUnder(const SceneObject& ancestor) const;
  void RequireRoomFor(int levels) const;
  void RequireDestroyable(const Object& victim) const;
  SceneObject& CopyUnder(Transform* parent) const;
  int height() const;
  /// Relinks without running hooks, and tells whether anything changed; `AnnounceMove` then runs them.
  bool MoveUnder(SceneObject* parent);
  void AnnounceMove(SceneObject* oldParent);
  void AnnounceChildren();
  Component& Attach(const meta::Type& type);
  Transform& ReplaceTransform(std::unique_ptr<Component> replacement);
  void Doom(Object& victim);
  void Remove(Component& component);
  void MarkDestroying();
  /// Retires the tree without running hooks.
  void Discard();

  /// An object owns itself until it is destroyed; the links of the tree are plain pointers that it keeps true.
  std::unique_ptr<SceneObject> self_;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  /// A root has either a scene, with its place among that scene's roots, or a template.
  Scene* scene_ = nullptr;
  std::list<SceneObject*>::iterator place_;
  Ref<Template> template_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isTemplate_ = true;
  bool destroying_ = false;
};

template <class T>
T* SceneObject::Cast(Component& component) {
  if constexpr (std::derived_from<T, Component>) {
    return component.type()->IsA(meta::TypeOf<T>()) ? static_cast<T*>(&component) : nullptr;
  } else {
    return dynamic_cast<T*>(&component);
  }
}

template <class T>
std::vector<Ref<T>> SceneObject::Narrow(const std::vector<Ref<Component>>& components) {
  std::vector<Ref<T>> narrowed;
  narrowed.reserve(components.size());
  for (Component* component : components) narrowed.emplace_back(static_cast<T*>(component));
  return narrowed;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllOfType() {
  return Narrow<T>(FindAllOfType(meta::TypeOf<T>()));
}

template <class T>
T* SceneObject::FindComponent() const {
  for (const auto& component : components_) {
    if (T* found = Cast<T>(*component)) return found;
  }
  return nullptr;
}

template <class T, class Visit>
void SceneObject::ForEachComponent(const Visit& visit) const {
  Snapshot(*this, Reach::Self).ForEach([&](Component& component) {
    if (T* found = Cast<T>(component)) visit(*found);
  });
}

template <class T, class Visit>
void SceneObject::ForEachComponentInChildren(const Visit& visit, bool includeInactive) const {
  Snapshot(*this, includeInactive ? Reach::All : Reach::Active).ForEach([&](Component& component) {
    if (T* found = Cast<T>(component)) visit(*found);
  });
}

template <class T>
Ref<T> Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
  return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
