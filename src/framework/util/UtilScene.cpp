/*
 * Finds scene objects and changes the renderers, sprites and images beneath them. Functions take a
 * Util::Node, which may stand for an object, a component or nothing. For a null node the lookups
 * return null, and the setters built on ForEachUnder do nothing. ForEachUnder is the shared path
 * of those setters: the component type selects what is visited and the lambda says what changes.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/util/UtilNode.h"

namespace game {
namespace {

using engine::Ref;
using engine::Renderer;
using engine::SceneObject;

template <class T, class Visit>
void ForEachUnder(Util::Node node, const Visit& visit) {
  if (node.get()) node.get()->ForEachComponentInChildren<T>(visit);
}

// Compares root objects only and returns the first with the name, so a later root of the same name
// is not reached. A null scene is allowed, which lets callers pass the result of Scene::Find
// directly.
Ref<SceneObject> FindRoot(const engine::Scene* scene, std::string_view name) {
  if (scene == nullptr) return nullptr;
  for (SceneObject* root : scene->roots()) {
    if (root->name == name) return root;
  }
  return nullptr;
}

}  // namespace

Ref<SceneObject> Util::Child(Node go, std::string_view subnode) {
  return go.get() ? go.get()->FindChild(subnode) : nullptr;
}

// Starts the lookup at the parent, so subnode is written relative to the parent and not to go.
// Child handles a null parent.
Ref<SceneObject> Util::Peer(Node go, std::string_view subnode) {
  return go.get() ? Child(go.get()->parent(), subnode) : nullptr;
}

// Searches depth first and returns the first match, starting with parent itself. With children
// "arm", which holds a "hand", and then another "hand", the one inside "arm" wins. Despite its
// name, bonePath is compared as one whole name, so a slash in it does not descend.
Ref<engine::Transform> Util::FindChildRecursive(engine::Transform* parent, Text bonePath) {
  if (parent == nullptr || !bonePath || bonePath->empty()) return nullptr;
  if (parent->name() == *bonePath) return parent;
  for (SceneObject* child : parent->gameObject().children()) {
    // Skips an inactive child together with everything below it. The starting transform is not
    // tested for this, so it matches even when inactive.
    if (!child->activeSelf()) continue;
    if (const auto found = FindChildRecursive(&child->transform(), bonePath)) return found;
  }
  return nullptr;
}

// Destroys the direct children from last to first and leaves go itself in place.
void Util::ClearChild(Node go) {
  if (go.get() == nullptr) return;
  const auto children = go.get()->children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
}

Ref<SceneObject> Util::GetSceneRootGameObject(std::string_view name) {
  return FindRoot(&engine::Scene::active(), name);
}

Ref<SceneObject> Util::GetRootGameObjectBySceneName(std::string_view sceneName, std::string_view name) {
  return FindRoot(engine::Scene::Find(sceneName), name);
}

// The result tells whether a scene of that name was found, not whether closing it has finished.
bool Util::UnloadSceneByName(std::string_view sceneName) {
  engine::Scene* scene = engine::Scene::Find(sceneName);
  if (scene) scene->Close();
  return scene != nullptr;
}

// Only objects that carry a Renderer change layer; an object in the hierarchy without one keeps
// its own.
void Util::SetLayer(Node actor, int layer) {
  ForEachUnder<Renderer>(actor, [layer](Renderer& renderer) { renderer.gameObject().setLayer(layer); });
}

// Switches the renderers and leaves the active state of the objects alone, so FindChildRecursive
// can still find them.
void Util::SetGameObjectVisible(Node objHolder, bool isShow) {
  ForEachUnder<Renderer>(objHolder, [isShow](Renderer& renderer) { renderer.setEnabled(isShow); });
}

void Util::SetRendererSortingOrder(Node objHolder, int order) {
  ForEachUnder<Renderer>(objHolder, [order](Renderer& renderer) {
    // The order is added, not assigned, which keeps the renderers' relative order: 1 and 3 with an
    // order of 10 become 11 and 13, and a second call adds 10 more. The sum is made in 64 bits so
    // that it cannot overflow a signed int before the cast.
    renderer.sortingOrder = static_cast<int>(std::int64_t{renderer.sortingOrder} + order);
  });
}

// Reaches skinned mesh renderers only. A null material leaves the present ones in place instead of
// clearing them.
void Util::SetRendererMaterial(Node objHolder, engine::Material* material) {
  if (material == nullptr) return;
  ForEachUnder<engine::SkinnedMeshRenderer>(objHolder,
                                            [material](Renderer& renderer) { renderer.setMaterial(material); });
}

void Util::SpriteRendererSetSprite(Node spHolder, engine::Sprite* img) {
  // A null sprite is ignored, so this function cannot be used to clear the image.
  if (const auto renderer = Get<engine::SpriteRenderer>(spHolder, ""); renderer && img) renderer->sprite = img;
}

void Util::ClearTrailRenderer(Node trHolder) {
  ForEachUnder<engine::TrailRenderer>(trHolder, [](engine::TrailRenderer& trail) { trail.Clear(); });
}

void Util::ShowChildrenImage(Node img, bool isShow) {
  ForEachUnder<engine::Image>(img, [isShow](engine::Image& image) { image.setEnabled(isShow); });
}

engine::AssetRef<engine::Texture> Util::TextureFromSprite(engine::Sprite* sprite) {
  if (sprite == nullptr || sprite->texture() == nullptr) return nullptr;
  const engine::Rect area = sprite->rect();
  // Cuts the sprite's own area out of a texture that may hold several sprites. The casts drop
  // fractions, so an x of 10.7 starts at 10.
  return sprite->texture()->Crop(static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                                 static_cast<int>(area.height));
}

// Without a transform the result is the fixed forward vector, whatever direction was passed.
engine::Vector3 Util::TransformDirection(engine::Vector3 direction, engine::Transform* trans) {
  return trans ? trans->TransformDirection(direction) : engine::Vector3::forward();
}

// Returns the object that owns the collider the ray hit, so an object without a collider is not
// found. Null means no camera or no hit.
Ref<SceneObject> Util::CameraScreenPointToRay(engine::Camera* camera, engine::Vector3 screenPos) {
  if (camera == nullptr) return nullptr;
  const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPos));
  return hit ? &hit->collider->gameObject() : nullptr;
}

void Util::DescribeScene(meta::Class<Util>& c) {
  // Shares its name with the next binding and serves scripts that hold a two-component screen
  // position.
  c.Static("CameraScreenPointToRay", [](engine::Camera* camera, engine::Vector2 screenPos) {
    return CameraScreenPointToRay(camera, engine::Vector3(screenPos));
  });
  c.Static<&Util::CameraScreenPointToRay>("CameraScreenPointToRay");
  c.Static<&Util::Child>("Child");
  c.Static<&Util::Peer>("Peer");
  c.Static<&Util::FindChildRecursive>("FindChildRecursive");
  c.Static<&Util::ClearChild>("ClearChild");
  c.Static<&Util::GetSceneRootGameObject>("GetSceneRootGameObject");
  c.Static<&Util::GetRootGameObjectBySceneName>("GetRootGameObjectBySceneName");
  c.Static<&Util::UnloadSceneByName>("UnloadSceneByName");
  c.Static<&Util::SetLayer>("SetLayer");
  c.Static<&Util::SetGameObjectVisible>("SetGameObjectVisible");
  c.Static<&Util::SetRendererSortingOrder>("SetRendererSortingOrder");
  c.Static<&Util::SetRendererMaterial>("SetRendererMaterial");
  c.Static<&Util::SpriteRendererSetSprite>("SpriteRendererSetSprite");
  c.Static<&Util::ClearTrailRenderer>("ClearTrailRenderer");
  c.Static<&Util::ShowChildrenImage>("ShowChildrenImage");
  c.Static<&Util::TextureFromSprite>("TextureFromSprite");
  c.Static<&Util::TransformDirection>("TransformDirection");
}

}  // namespace game
