/*
 * Registers the asset classes and the importers for text, manifests, prefabs and scenes. Each
 * Prepare function does its parsing while it captures, which may happen on another thread, and
 * returns a builder that makes the objects on the main thread.
 */
#include "engine/Register.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltIn.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/SceneLoad.h"
#include "engine/assets/TextAsset.h"
#include "engine/scene/TreeReader.h"

namespace engine {
namespace {

template <class T>
AssetRef<T> Named(AssetRef<T> asset, const std::string& name) {
  asset->name = name;
  return asset;
}

BuildAssets PrepareText(AssetFile file) {
  // The builder moves the bytes into the asset, so it has them for one call only.
  return [file = std::move(file)](meta::Resolver&) mutable {
    return ImportedAssets{Named(Make<TextAsset>(std::move(file.bytes)), file.name)};
  };
}

BuildAssets PrepareManifest(const AssetFile& file) {
  return [name = file.name, graph = BundleGraph::FromJson(file.bytes)](meta::Resolver&) {
    return ImportedAssets{Named(Make<BundleManifest>(graph), name)};
  };
}

BuildAssets PrepareTemplate(const AssetFile& file) {
  return [name = file.name, json = meta::ParseJson(file.bytes)](meta::Resolver& assets) {
    const AssetRef<Template> content = Named(TreeReader::Read(*json, assets, TreeReader::Form::Object), name);
    // An unnamed root takes the file's name: in hero.prefab it becomes "hero".
    if (content->root().name.empty()) content->root().name = name;
    return ImportedAssets{AssetRef<SceneObject>(content->root())};
  };
}

BuildAssets PrepareScene(const AssetFile& file) {
  return [name = file.name, json = meta::ParseJson(file.bytes)](meta::Resolver& assets) {
    return ImportedAssets{Named(TreeReader::Read(*json, assets, TreeReader::Form::Scene), name)};
  };
}

}  // namespace

// Extensions must be given folded, since For looks them up that way. The manifest's comes out as
// ".manifest-json", and "" makes text the fallback for all other files.
void RegisterAssets() {
  meta::Register<AssetBundle, BundleRequest, AssetRequest, BuiltIn, SceneLoad>();
  Importers::Add<TextAsset>({""}, PrepareText);
  Importers::Add<BundleManifest>({FoldedExtension(kManifestFile)}, PrepareManifest);
  Importers::Add<SceneObject>({".prefab"}, PrepareTemplate);
  Importers::Add<Template>({".scene"}, PrepareScene);
}

}  // namespace engine
