/*
 * Keeps the list of scenes and the roots in each. Open copies a template's trees, links them into
 * a new scene and then settles their components; Close destroys the roots and drops the scene from
 * the list. Hooks run during both and may make, move or destroy objects, so walks here go over
 * copies or check again.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Service.h"
#include "engine/scene/Template.h"
#include "engine/scene/TreeCopier.h"

namespace engine {
namespace {

/// Destruction hooks that make new objects are followed this far while their scene closes.
constexpr int kMostClosingRounds = 8;

// The persistent scene is made with the list and stays at its front; persistent() and active()
// count on that.
struct Scenes {
  std::vector<AssetRef<Scene>> all{Make<Scene>("Persistent")};
  Ref<Scene> active;
};

}  // namespace

const std::vector<AssetRef<Scene>>& Scene::all() { return Service<Scenes>().all; }

Scene& Scene::persistent() { return *all().front(); }

Scene& Scene::Add(std::string_view name) { return *Service<Scenes>().all.emplace_back(Make<Scene>(name)); }

Scene& Scene::active() {
  Ref<Scene>& current = Service<Scenes>().active;
  // Without an active scene, the one that has been open longest takes over, or a nameless one is
  // made.
  if (!current) current = all().size() > 1 ? *all()[1] : Add({});
  return *current;
}

Ref<Scene> Scene::Find(std::string_view name) {
  for (Scene* scene : all()) {
    if (scene != &persistent() && scene->name_ == name) return scene;
  }
  return nullptr;
}

Scene& Scene::Open(std::string_view name, const Template& content, SceneMode mode) {
  // Copied first: a hook of a closing scene may unload the content.
  const std::vector<SceneObject*> copies = TreeCopier::Copy(content.roots());
  // The name may belong to something that closing the scenes destroys.
  const std::string ownName(name);
  if (mode == SceneMode::Single) CloseOpen();
  Scene& scene = Add(ownName);
  // Set before any hook runs, so that objects made by the hooks land in the new scene.
  if (mode == SceneMode::Single) Service<Scenes>().active = scene;

  // All roots are linked before the first hook, which can thus find the whole scene.
  SceneObject::Snapshot components;
  for (SceneObject* root : copies) {
    root->Link(nullptr, &scene);
    components.Add(*root, SceneObject::Reach::Active);
  }
  SceneObject::Settle(components);
  return scene;
}

void Scene::Close() {
  if (this == &persistent()) throw Error("the persistent scene does not close");
  for (int round = 0; round < kMostClosingRounds && !roots_.empty(); ++round) DestroyRoots();
  // What is left is in the middle of its own destruction, or was made by hooks that never stop making more.
  while (!roots_.empty()) {
    SceneObject& root = *roots_.front();
    root.Unlink();
    root.Link(nullptr, &persistent());
    root.Destroy();
  }
  Retire();
  // The retired scene's entry now reads as null.
  std::erase_if(Service<Scenes>().all, [](const auto& scene) { return !scene; });
}

void Scene::CloseOpen() {
  // Close shortens the list, hence the copy. An entry is null by its turn if a hook closed that
  // scene.
  for (Scene* scene : std::vector(all())) {
    if (scene && scene != &persistent()) scene->Close();
  }
}

void Scene::CloseAll() {
  // This ends: scripts, the only source of endless hooks, go with their host in the first round.
  while (all().size() > 1 || !persistent().roots_.empty()) {
    CloseOpen();
    persistent().DestroyRoots();
  }
}

void Scene::DestroyRoots() {
  for (SceneObject* root : std::vector(roots_.begin(), roots_.end())) {
    // An earlier root's hooks may have destroyed this one or moved it elsewhere.
    if (root->scene_ == this) root->DestroyImmediate();
  }
}

// Splicing keeps the iterator good until RemoveRoot, so a root leaves without a search.
std::list<SceneObject*>::iterator Scene::AddRoot(SceneObject& root) {
  if (spare_.empty()) spare_.emplace_back();
  roots_.splice(roots_.end(), spare_, spare_.begin());
  roots_.back() = &root;
  return std::prev(roots_.end());
}

void Scene::RemoveRoot(std::list<SceneObject*>::iterator place) { spare_.splice(spare_.end(), roots_, place); }

void Scene::ForEachRunning(const std::function<void(Component&)>& visit) {
  SceneObject::Snapshot components;
  for (const Scene* scene : all()) {
    for (const SceneObject* root : scene->roots_) components.Add(*root, SceneObject::Reach::Active);
  }
  components.ForEach([&](Component& component) {
    // Tested at its turn, as an earlier visit may have switched it off.
    if (component.isActiveAndEnabled()) Guarded([&] { visit(component); });
  });
}

void Scene::Describe(meta::Class<Scene, Object>& c) {
  c.Publish("Engine");
  meta::Enum<SceneMode::Single, SceneMode::Additive>().Publish("Engine");
  c.Property<&Scene::name>("name");
  // Hands out a copy, which later changes to the scene do not disturb.
  c.Property("roots", [](Scene& scene) { return std::vector(scene.roots_.begin(), scene.roots_.end()); });
  c.Method<&Scene::Close>("Close");
  c.StaticProperty<&Scene::active>("active");
  c.Static<&Scene::Find>("Find");
}

}  // namespace engine
