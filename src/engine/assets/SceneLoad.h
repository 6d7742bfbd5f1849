#pragma once

#include <string>
#include <string_view>

#include "engine/assets/LoadOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Loads the scene of a name: the file NAME.scene of an open bundle, "scenes/NAME.bundle" before any other, or else
/// the built-in "scenes/NAME.scene". A scene that is missing or bad gives an error entry and changes nothing.
class SceneLoad : public LoadOperation {
 public:
  /// Where the progress waits while activation is held back.
  static constexpr float kReadyProgress = 0.9F;

  /// Opens the scene inside the call; null when that fails.
  static Ref<Scene> Now(std::string_view name, SceneMode mode = SceneMode::Single);
  /// Loads it over frames; null when there is no such scene.
  static AssetRef<SceneLoad> Begin(std::string_view name, SceneMode mode = SceneMode::Single);

  SceneLoad(std::string_view name, SceneMode mode) : name_(name), mode_(mode) {}

  /// While false, the loaded scene does not open.
  bool allowActivation = true;

  float progress() const override;
  /// The scene once it is open; null also after a load that is done but failed.
  Ref<Scene> scene() const { return scene_; }

  /// Whether it is done without having opened its scene.
  bool failed() const { return isDone() && !opened_; }

  /// Gives the load up, unless its scene is open already.
  void Cancel() { cancelled_ = true; }

  static void Describe(meta::Class<SceneLoad, Operation>& c);

 private:
  bool Advance() override;

  std::string name_;
  SceneMode mode_;
  Prefetch prefetch_;
  /// Set once it is loaded.
  std::optional<AssetRef<Template>> content_;
  Ref<Scene> scene_;
  bool opened_ = false;
  bool cancelled_ = false;
};

}  // namespace engine
