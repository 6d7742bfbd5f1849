/*
 * Fetches action files as raw bytes from a single asset bundle, and passes the making and
 * destroying of objects on to `SceneObject`. `Init` opens the bundle, `LoadZub` reads from it, and
 * `Destroy` drops the reference so that the next use opens it again.
 */
#include "actions/loader/AssetLoader.h"

#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ResourceManager.h"

namespace game {

void AssetLoader::Init() {
  // The flag is set even when the bundle does not open; `LoadZub` then makes up for it.
  if (!std::exchange(_IsInited, true)) OpenBundle();
}

void AssetLoader::Destroy() {
  _IsInited = false;
  _ActionDatasAb = nullptr;
}

void AssetLoader::OpenBundle() {
  const Ref<ResourceManager> resources = ResourceManager::Ins();
  if (!resources) return;
  const auto record = resources->LoadABNoDependencies(fmt::format("{}{}", AppConst::ActionDatas, AppConst::ExtName), 1);
  _ActionDatasAb = record ? record->m_AssetBundle : nullptr;
}

Ref<SceneObject> AssetLoader::Instantiate(const SceneObject& original) { return SceneObject::Instantiate(original); }

Ref<SceneObject> AssetLoader::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation) {
  return SceneObject::Instantiate(original, position, rotation);
}

void AssetLoader::DestroyObject(SceneObject& obj) { obj.Destroy(); }

std::optional<CBinaryObject> AssetLoader::LoadZub(const std::string& fileName) {
  // Tried on each call while there is no bundle, so reading also works before `Init` and after
  // `Destroy`.
  if (!_ActionDatasAb) OpenBundle();
  if (!_ActionDatasAb) return std::nullopt;
  const std::string assetName = fileName + ".xml";
  if (const auto text = _ActionDatasAb->LoadAsset<engine::TextAsset>(assetName)) return CBinaryObject{text->bytes()};
  DebugLog::PopError("技能表现文件不存在:{0}", assetName);
  return std::nullopt;
}

void AssetLoader::Describe(meta::Class<AssetLoader, engine::Object>& c) { c.InNamespace("ZUB"); }

}  // namespace game
