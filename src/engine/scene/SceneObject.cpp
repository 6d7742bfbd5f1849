// A scene object's life: its links, its components and the hooks they are owed. Searches are in SceneObjectSearch.cpp.
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCopier.h"

namespace engine {
namespace {

/// Destruction hooks that destroy further objects are followed this far within one frame.
constexpr int kMostDestructionRounds = 32;

// One stack shared by the snapshots, so that walking a tree need not allocate each time.
struct Walks {
  std::vector<Component*> stack;
};

// Two lists, so that a Destroy from within a hook adds to `waiting` while `current` is being
// walked.
struct Doomed {
  std::vector<Ref<Object>> waiting;
  std::vector<Ref<Object>> current;
};

}  // namespace

// Begins at the present end of the stack: a snapshot taken during another's walk lies above it.
SceneObject::Snapshot::Snapshot() : stack_(Service<Walks>().stack), begin_(stack_.size()) {}

// Puts an object's components before those of its children. The root itself is added whatever its
// active flag says; SetActive needs that to reach an object just switched off.
void SceneObject::Snapshot::Add(const SceneObject& root, Reach reach) {
  for (const auto& component : root.components_) stack_.push_back(component.get());
  if (reach == Reach::Self) return;
  for (const SceneObject* child : root.children_) {
    if (reach == Reach::All || child->activeSelf_) Add(*child, reach);
  }
}

// Makes an object with neither parent nor scene; the caller has to link it. It owns itself through
// `self_` until Discard gives that up.
SceneObject& SceneObject::Loose(std::string_view name) {
  auto made = std::make_unique<SceneObject>(Key());
  SceneObject& object = *made;
  object.self_ = std::move(made);
  object.name = name;
  // The transform comes first in `components_`, and ReplaceTransform relies on it.
  object.Attach(meta::TypeOf<Transform>());
  return object;
}

SceneObject& SceneObject::New(std::string_view name) {
  SceneObject& object = Loose(name);
  object.Link(nullptr, &Scene::active());
  Settle(Snapshot(object, Reach::Self));
  return object;
}

SceneObject& SceneObject::NewChild(std::string_view childName) {
  // Checked before the child is made: a loose object owns itself, so one left behind by a throw
  // would stay forever.
  RequireRoomFor(1);
  SceneObject& child = Loose(childName);
  child.Link(this, nullptr);
  child.AnnounceMove(nullptr);
  return child;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Transform* parent) {
  SceneObject& copy = original.CopyUnder(parent);
  copy.AnnounceMove(nullptr);
  return copy;
}

SceneObject& SceneObject::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                      Transform* parent) {
  SceneObject& copy = original.CopyUnder(parent);
  // Placed before AnnounceMove, so that creation hooks see the final position. A failure here
  // still leaves a copy that gets its hooks.
  Guarded([&] {
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
  });
  copy.AnnounceMove(nullptr);
  return copy;
}

// Makes and links the copy but does not settle its components; both forms of Instantiate follow up
// with AnnounceMove for that.
SceneObject& SceneObject::CopyUnder(Transform* parent) const {
  SceneObject* above = parent ? &parent->gameObject() : nullptr;
  if (above && above->isTemplate_) throw Error("\"{}\" is a template and takes no instances", above->name);
  // Counts the full height of the original, not just its root.
  if (above) above->RequireRoomFor(height());
  const SceneObject* original = this;
  SceneObject& copy = *TreeCopier::Copy({&original, 1}).front();
  copy.name += "(Clone)";
  copy.Link(above, &Scene::active());
  copy.transform().Invalidate();
  Guarded([&] { copy.transform().OnAttached(false); });
  return copy;
}

// Expects an object that is not linked anywhere. `scene` matters only without a parent: a child
// keeps no scene of its own, and scene() asks its root.
void SceneObject::Link(SceneObject* parent, Scene* scene) {
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    scene_ = scene;
    place_ = scene->AddRoot(*this);
  }
  Inherit();
}

// Leaves the inherited flags as they were; the Link that follows brings them up to date.
void SceneObject::Unlink() {
  if (scene_) std::exchange(scene_, nullptr)->RemoveRoot(place_);
  if (parent_ == nullptr) return;
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  // Searches from the back. The base of a reverse iterator is one past its element, so for the
  // last of three children base() is the end and std::prev gives index 2.
  siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
}

// Updates flags only and runs no hooks, which is left to the callers. An object with neither
// parent nor scene counts as part of a template and is inactive.
void SceneObject::Inherit() {
  const bool inTemplate = parent_ ? parent_->isTemplate_ : scene_ == nullptr;
  const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : !inTemplate);
  // The children's flags derive from these two, so when neither changes the subtree is right
  // already.
  if (inTemplate == isTemplate_ && active == activeInHierarchy_) return;
  isTemplate_ = inTemplate;
  activeInHierarchy_ = active;
  for (SceneObject* child : children_) child->Inherit();
}

// Takes two passes, so that the whole snapshot has been through Create before the first Reconcile.
void SceneObject::Settle(const Snapshot& components) {
  components.ForEach([](Component& component) { component.Create(); });
  components.ForEach([](Component& component) { component.Reconcile(); });
}

void SceneObject::SetActive(bool on) {
  // The new value is stored in either case; an object that is no longer alive gets no hooks.
  if (std::exchange(activeSelf_, on) == on || !alive()) return;
  const bool was = activeInHierarchy_;
  Inherit();
  // Under an inactive parent only the wish is remembered, and it takes effect when the parent
  // becomes active.
  if (activeInHierarchy_ == was) return;
  // Serves both directions. Children that are switched off themselves were inactive before and
  // still are, so they can be left out.
  Settle(Snapshot(*this, Reach::Active));
  if (parent_) parent_->AnnounceChildren();
}

void SceneObject::setLayer(int layer) { layer_ = Layers::Checked(layer); }

SceneObject& SceneObject::root() const { return parent_ ? parent_->root() : const_cast<SceneObject&>(*this); }

Ref<Scene> SceneObject::scene() const { return root().scene_; }

std::shared_ptr<Object> SceneObject::Keeper() const {
  const Template* owner = isTemplate_ ? root().template_.get() : nullptr;
  return owner ? owner->Keeper() : nullptr;
}

// Moves the whole tree, since only a root belongs to a scene.
void SceneObject::KeepAcrossScenes() {
  SceneObject& top = root();
  if (isTemplate_ || top.destroying_) return;
  top.Unlink();
  top.Link(nullptr, &Scene::persistent());
}

// An object counts as under itself, so MoveUnder also refuses an object as its own parent.
bool SceneObject::IsUnder(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

// An object without children has height 1.
int SceneObject::height() const {
  int below = 0;
  for (const SceneObject* child : children_) below = std::max(below, child->height());
  return below + 1;
}

void SceneObject::RequireRoomFor(int levels) const {
  if (destroying_) throw Error("\"{}\" is being destroyed and takes no children", name);
  // Adds this object's own depth. A tree of height 2 put under a root's child makes 2 + 2 = 4
  // levels.
  for (const SceneObject* object = this; object != nullptr; object = object->parent_) ++levels;
  if (levels > kDeepest) throw Error("objects are nested more than {} deep under \"{}\"", kDeepest, root().name);
}

// Changes the links and flags without running hooks; AnnounceMove does that part. The checks come
// before Unlink, so a refused move leaves the tree as it was.
bool SceneObject::MoveUnder(SceneObject* parent) {
  if (parent == parent_ || destroying_) return false;
  if (isTemplate_ || (parent && parent->isTemplate_)) throw Error("the objects of a template cannot be moved");
  if (parent && parent->IsUnder(*this)) throw Error("\"{}\" cannot be put under itself", name);
  if (parent) parent->RequireRoomFor(height());
  // Read before Unlink, after which this object would be its own root and have no scene.
  Scene* oldScene = root().scene_;
  Unlink();
  Link(parent, oldScene);
  return true;
}

// Tells components that were running already of the new parent, then settles those whose state the
// move changed, such as an object taken out from under an inactive parent. The old and new parents
// hear of it last.
void SceneObject::AnnounceMove(SceneObject* oldParent) {
  const Snapshot components(*this, Reach::Active);
  components.ForEach([](Component& component) {
    // Asked at each turn, as an earlier hook may have stopped this component.
    if (!component.running_ || !component.gameObject().activeInHierarchy_) return;
    Guarded([&] { component.OnParentChanged(); });
  });
  Settle(components);
  if (oldParent) oldParent->AnnounceChildren();
  if (parent_) parent_->AnnounceChildren();
}

void SceneObject::AnnounceChildren() {
  ForEachComponent<Component>([](Component& component) {
    if (component.running_) Guarded([&] { component.OnChildrenChanged(); });
  });
}

// Creates a component and gives it its owner, but runs neither Create nor Reconcile; AddComponent
// does so afterwards.
Component& SceneObject::Attach(const meta::Type& type) {
  const meta::Type& plainTransform = meta::TypeOf<Transform>();
  if (!type.IsA(meta::TypeOf<Component>())) throw Error("{} is not a component", type.name);
  if (type.create == nullptr) throw Error("a {} cannot be added as such", type.name);
  if (destroying_) throw Error("\"{}\" is being destroyed and takes no components", name);
  const bool isTransform = type.IsA(plainTransform);
  // An object has one transform. Asking for a kind that the present one already is gives it back;
  // a more derived kind replaces it.
  if (isTransform && transform_ && transform_->type()->IsA(type)) return *transform_;

  // The IsA test above makes this cast valid.
  std::unique_ptr<Component> made(static_cast<Component*>(type.create().release()));
  Component& component = *made;
  component.owner_ = this;
  if (isTransform && transform_) return ReplaceTransform(std::move(made));
  if (isTransform) transform_ = static_cast<Transform*>(&component);
  components_.push_back(std::move(made));
  return component;
}

Transform& SceneObject::ReplaceTransform(std::unique_ptr<Component> replacement) {
  // `transform_` changes first, so whatever the hooks below ask for is the new one.
  Transform& old = *std::exchange(transform_, static_cast<Transform*>(replacement.get()));
  transform_->localPosition_ = old.localPosition_;
  transform_->localRotation_ = old.localRotation_;
  transform_->localScale_ = old.localScale_;
  // The new transform takes over the front slot, which keeps it first.
  Bury(std::exchange(components_.front(), std::move(replacement)));
  transform_->OnAttached(true);
  // The children's parent transform is now a different object.
  for (SceneObject* child : children_) {
    child->transform().Invalidate();
    child->transform().OnAttached(false);
  }
  return *transform_;
}

Component& SceneObject::AddComponent(const meta::Type& type) {
  Component& component = Attach(type);
  component.Create();
  component.Reconcile();
  return component;
}

// A component is checked against its own object: its transform cannot go alone, and nothing in a
// template can go at all.
void SceneObject::RequireDestroyable(const Object& victim) const {
  if (isTemplate_) throw Error("\"{}\" is a template and cannot be destroyed", name);
  if (&victim == transform_) throw Error("the transform of \"{}\" only goes with its object", name);
}

// Only queues the victim, so a mistake throws at the call and not at the end of the frame. Queuing
// twice does no harm, as the second reference is null by its turn.
void SceneObject::Doom(Object& victim) {
  RequireDestroyable(victim);
  Service<Doomed>().waiting.emplace_back(victim);
}

void SceneObject::Destroy() { Doom(*this); }

void SceneObject::DestroyDoomed() {
  Doomed& doomed = Service<Doomed>();
  // Each round takes what the one before queued. Whatever is left after the last round stays in
  // `waiting` for the next frame.
  for (int round = 0; round < kMostDestructionRounds && !doomed.waiting.empty(); ++round) {
    doomed.current.swap(doomed.waiting);
    for (Object* victim : doomed.current) {
      if (auto* object = dynamic_cast<SceneObject*>(victim)) {
        object->DestroyImmediate();
      } else if (victim != nullptr) {
        // Anything that is not a scene object is taken for a component, so Doom must be given
        // nothing else.
        static_cast<Component*>(victim)->DestroyImmediate();
      }
    }
    doomed.current.clear();
  }
}

void SceneObject::Remove(Component& component) {
  RequireDestroyable(component);
  // Ends a second call from one of the component's own hooks, and a call while the whole object is
  // being destroyed.
  if (std::exchange(component.destroying_, true)) return;
  component.Reconcile();
  component.Finish();
  // Looked up after the hooks, which may have added or removed other components.
  const auto own = std::find_if(components_.begin(), components_.end(),
                                [&](const auto& candidate) { return candidate.get() == &component; });
  Bury(std::move(*own));
  components_.erase(own);
}

// Marks the tree, runs the hooks while it is still linked, then takes it apart. Hooks can
// therefore still reach parents, children and the scene.
void SceneObject::DestroyImmediate() {
  RequireDestroyable(*this);
  if (destroying_) return;
  // Marking the whole tree first keeps hooks from destroying part of it again or adding to it.
  MarkDestroying();
  const Snapshot components(*this, Reach::All);
  components.ForEach([](Component& component) { component.Reconcile(); });
  components.ForEach([](Component& component) { component.Finish(); });
  if (!alive()) return;  // a hook destroyed an ancestor
  SceneObject* oldParent = parent_;
  Unlink();
  Discard();
  if (oldParent) oldParent->AnnounceChildren();
}

void SceneObject::MarkDestroying() {
  destroying_ = true;
  for (const auto& component : components_) component->destroying_ = true;
  for (SceneObject* child : children_) child->MarkDestroying();
}

// Takes the tree apart without running hooks.
void SceneObject::Discard() {
  destroying_ = true;
  activeInHierarchy_ = false;
  // The list is emptied before the walk, so no child is reachable from here once it is discarded.
  for (SceneObject* child : std::exchange(children_, {})) {
    child->parent_ = nullptr;
    child->Discard();
  }
  for (const auto& component : components_) component->Retire();
  // Comes last, because the object gives up ownership of itself here.
  Bury(std::move(self_));
}

bool SceneObject::SendMessage(std::string_view method, const meta::Argument& argument) {
  bool received = false;
  ForEachComponent<Component>([&](Component& component) {
    // A component whose method threw did have that method, so it counts as having received the
    // message.
    if (!Guarded([&] { received |= meta::Send(component, method, argument); })) received = true;
  });
  return received;
}

void SceneObject::Describe(meta::Class<SceneObject, Object>& c) {
  using O = SceneObject;
  c.Publish("Engine");
  c.Field<&O::name>("name", Saved | Script);
  c.Field<&O::tag>("tag", Saved | Script);
  c.Property<&O::layer, &O::setLayer>("layer", Saved | Script);
  // The same flag appears twice: "active" can be set and is saved, "activeSelf" has only a getter.
  c.Property<&O::activeSelf, &O::SetActive>("active", Saved);
  c.Property<&O::activeSelf>("activeSelf");
  c.Property<&O::activeInHierarchy>("activeInHierarchy");
  c.Property<&O::transform>("transform");
  c.Property("gameObject", [](O& self) -> O& { return self; });
  c.Property<&O::scene>("scene");
  c.Method<&O::SetActive>("SetActive", Script | ByName);
  c.Method<&O::KeepAcrossScenes>("KeepAcrossScenes");
  c.Method("AddComponent", [](O& self, const meta::Type& type) -> Component& { return self.AddComponent(type); });
  c.Method("SendMessage", [](O& self, std::string_view method, std::optional<std::string> text) {
    // A message without text is sent with an empty argument.
    return self.SendMessage(method, text ? meta::Argument(*text) : meta::Argument());
  });
  DescribeSearches(c);

  c.Static("New", [](std::optional<std::string_view> name) -> O& { return name ? New(*name) : New(); });
  c.Static("Instantiate", [](O& original, Transform* parent) -> O& { return Instantiate(original, parent); });
  c.Static("Instantiate", [](O& original, Vector3 position, Quaternion rotation, Transform* parent) -> O& {
    return Instantiate(original, position, rotation, parent);
  });
  // Destroy is published for objects, components and assets under one name, told apart by the
  // argument's type.
  c.Static<&O::Destroy>("Destroy");
  c.Static("Destroy", [](Component& component) { component.Destroy(); });
  // A null asset is accepted and ignored.
  c.Static("Destroy", [](Asset* asset) { asset ? asset->Destroy() : void(); });
  c.Static<&O::DestroyImmediate>("DestroyImmediate");
  c.Static("DestroyImmediate", [](Component& component) { component.DestroyImmediate(); });
  c.Static<&O::Find>("Find");
  c.Static<&O::FindAllWithTag>("FindAllWithTag");
  c.Static("FindAllOfType", [](const meta::Type& type) { return FindAllOfType(type); });
}

}  // namespace engine
