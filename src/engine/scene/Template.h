#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Scene objects kept as an asset, to be copied: one tree for an object template, any number for a scene.
/// Nothing in it runs. Holding one of its objects in an `AssetRef` holds the template.
class Template : public Asset {
 public:
  Template() = default;
  Template(const Template&) = delete;
  ~Template() override;

  /// Reads one JSON object, or for a scene `{"objects": [...]}`. `assets` is asked for what `{"asset": ...}` names;
  /// for a component it is asked for the `SceneObject`. Errors name the keys that lead to the fault, not the file.
  static AssetRef<Template> ReadObject(std::string_view json, meta::Resolver& assets);
  static AssetRef<Template> ReadScene(std::string_view json, meta::Resolver& assets);

  /// Begins a tree, for building one in code with `NewChild` and `AddComponent`.
  SceneObject& NewRoot(std::string_view rootName);
  /// Ends the building. Only from now on do references to its objects hold it, so that its own make no cycle.
  void Seal();
  /// The first tree; throws when there is none.
  SceneObject& root() const;
  std::span<SceneObject* const> roots() const { return roots_; }

  void Destroy() override;

  static void Describe(meta::Class<Template, Asset>& c);

 private:
  std::vector<SceneObject*> roots_;
};

}  // namespace engine
