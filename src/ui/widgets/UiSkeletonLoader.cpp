/*
 * Loads a skeleton's assets by naming convention and plays animations on it. PlayAnimation always
 * stores its request first; Start loads the skeleton and then plays the stored one, so only the
 * last request made before the first frame is heard.
 */
#include "ui/widgets/UiSkeletonLoader.h"

#include "core/log/DebugLog.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ResourceManager.h"

namespace game {

engine::SkeletonAsset SkeletonAssetBuilder::BuildSkeletonAsset(const std::string& path, const std::string& name) {
  // Path "a/b" and name "c" give the bundle "a/b/c/" with "c.atlas", "c_Material" and
  // "c_SkeletonData".
  const std::string bundle = path + "/" + name + "/";
  ResourceManager& resources = *ResourceManager::Ins();
  engine::SkeletonAsset asset;
  asset.atlas = resources.LoadAny<engine::TextAsset>(bundle, name + ".atlas");
  asset.material = resources.LoadMaterial(bundle, name + "_Material");
  asset.skeleton = resources.LoadAny<engine::TextAsset>(bundle, name + "_SkeletonData");
  return asset;
}

void UiSkeletonLoader::Start() {
  _skg = GetComponent<engine::UiSkeleton>();
  if (!_skg) throw engine::Error("\"{}\" has a UiSkeletonLoader but no UiSkeleton", name());
  // Must come before anything is played, as the animation is looked up in the skeleton loaded
  // here.
  ResetSkData();
  _isInited = true;
  if (!_animName.empty()) PlayRemembered();
}

void UiSkeletonLoader::ResetSkData() {
  // An asset already set on the component is kept, and without a path there is nothing to load.
  if (_skg->skeletonAsset || skeletonPath.empty()) return;
  DebugLog::Log("------------ 重置动画");
  _skg->skeletonAsset = SkeletonAssetBuilder::BuildSkeletonAsset(skeletonPath, skeletonName);
  _skg->Initialize();
}

void UiSkeletonLoader::PlayAnimation(const std::string& anima, bool isLoop) {
  _animName = anima;
  _animLoop = isLoop;
  if (_isInited) PlayRemembered();
}

void UiSkeletonLoader::PlayRemembered() {
  // Without an animation state nothing plays, though the name stays stored.
  if (_skg && _skg->state()) _skg->state()->SetAnimation(0, _animName, _animLoop);
}

void UiSkeletonLoader::Describe(meta::Class<UiSkeletonLoader, Component>& c) {
  c.Publish("Game.UI");
  c.Field<&UiSkeletonLoader::skeletonPath>("skeletonPath", Saved | Script);
  c.Field<&UiSkeletonLoader::skeletonName>("skeletonName", Saved | Script);
  c.Method<&UiSkeletonLoader::PlayAnimation>("PlayAnimation");
}

}  // namespace game
