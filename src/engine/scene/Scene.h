#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meta/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Template;

/// Whether a scene that opens takes the place of the open ones or joins them.
enum class SceneMode { Single, Additive };

/// An open scene: the root objects that are destroyed together.
class Scene : public Object {
 public:
  explicit Scene(std::string_view name) : name_(name) {}

  const std::string& name() const { return name_; }
  /// Good until the next change: do not call out while walking it.
  const std::list<SceneObject*>& roots() const { return roots_; }

  /// Copies the trees of `content` into a new scene and runs their creation and enable hooks. In `Single` mode the
  /// other scenes close first, and the new one is the active scene.
  static Scene& Open(std::string_view name, const Template& content, SceneMode mode = SceneMode::Single);
  /// Destroys its objects now.
  void Close();

  /// Where new objects go. There always is one: a nameless scene, if need be.
  static Scene& active();
  /// Holds the objects that are kept across scenes.
  static Scene& persistent();
  /// The persistent scene, then the open ones in order of opening.
  static const std::vector<AssetRef<Scene>>& all();
  static Ref<Scene> Find(std::string_view name);

  /// Visits every active and enabled component, as for `OnPause`. An exception is logged and the rest go on.
  static void ForEachRunning(const std::function<void(Component&)>& visit);

  static void Describe(meta::Class<Scene, Object>& c);

 private:
  friend class Engine;
  friend SceneObject;

  static Scene& Add(std::string_view name);
  static void CloseOpen();
  /// Also empties the persistent scene.
  static void CloseAll();

  std::list<SceneObject*>::iterator AddRoot(SceneObject& root);
  void RemoveRoot(std::list<SceneObject*>::iterator place);
  /// Destroys the roots that are there now.
  void DestroyRoots();

  std::string name_;
  std::list<SceneObject*> roots_;
  /// Spent list nodes, so that objects moving in and out of pools allocate nothing.
  std::list<SceneObject*> spare_;
};

}  // namespace engine
