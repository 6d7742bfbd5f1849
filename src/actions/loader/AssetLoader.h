#pragma once

#include <optional>
#include <string>

#include "core/EngineNames.h"

namespace engine {
class AssetBundle;
}

namespace game {

/// The bytes of one action file.
struct CBinaryObject {
  std::string m_data;
};

/// Where the action manager gets its files, and how it makes and destroys objects. A registered subclass can take its
/// place by name.
class AssetLoader : public engine::Object {
 public:
  /// Opens the bundle of the action files, once.
  virtual void Init();
  /// Forgets the bundle without closing it.
  virtual void Destroy();

  virtual Ref<SceneObject> Instantiate(const SceneObject& original);
  virtual Ref<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation);
  virtual void DestroyObject(SceneObject& obj);

  /// The file of the action of that name; nothing, with an error line, when it is missing.
  virtual std::optional<CBinaryObject> LoadZub(const std::string& fileName);
  /// The client has no source files to read.
  static std::optional<CBinaryObject> LoadEditorZub(const std::string& /*fileName*/) { return std::nullopt; }

  static void Describe(meta::Class<AssetLoader, engine::Object>& c);

  /// True until the manager has loaded what it loads ahead.
  bool preloading = true;

 private:
  void OpenBundle();

  bool _IsInited = false;
  Ref<engine::AssetBundle> _ActionDatasAb;
};

}  // namespace game
