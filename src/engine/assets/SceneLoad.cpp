/*
 * Finds a scene by name and opens it, at once through Now or over frames through Begin. Begin
 * prefetches the files and starts the operation; Advance then waits for them, loads the template,
 * and opens it in a later frame if activation is allowed. Both ways share FindScene and
 * LoadContent.
 */
#include "engine/assets/SceneLoad.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltIn.h"
#include "engine/assets/ContentNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct SceneFile {
  AssetLibrary& library;
  std::string name;
};

/// Logs an error when there is none.
std::optional<SceneFile> FindScene(std::string_view name) {
  // For "Town" this looks for "Town.scene" in "scenes/town.bundle", then in each open bundle, and
  // last for the built-in "scenes/Town.scene". The first place that offers it wins, so listing a
  // bundle twice does no harm.
  const std::string file = fmt::format("{}.scene", name);
  std::vector<SceneFile> places;
  if (AssetBundle* own = AssetBundle::Find(fmt::format("scenes/{}{}", FoldedName(name), kBundleExtension))) {
    places.push_back({own->library(), file});
  }
  for (AssetBundle* bundle : AssetBundle::all()) places.push_back({bundle->library(), file});
  places.push_back({BuiltIn::library(), "scenes/" + file});

  for (const SceneFile& place : places) {
    if (place.library.Offers(place.name, meta::TypeOf<Template>())) return place;
  }
  Log::Error("There is no scene \"{}\" in the open bundles or the built-in resources", name);
  return std::nullopt;
}

AssetRef<Template> LoadContent(std::string_view name) {
  const std::optional<SceneFile> file = FindScene(name);
  return file ? static_cast<Template*>(file->library.TryLoad(file->name, meta::TypeOf<Template>()).get()) : nullptr;
}

}  // namespace

Ref<Scene> SceneLoad::Now(std::string_view name, SceneMode mode) {
  const AssetRef<Template> content = LoadContent(name);
  return content ? &Scene::Open(name, *content, mode) : nullptr;
}

AssetRef<SceneLoad> SceneLoad::Begin(std::string_view name, SceneMode mode) {
  const std::optional<SceneFile> file = FindScene(name);
  if (!file) return nullptr;
  AssetRef<SceneLoad> load = Make<SceneLoad>(name, mode);
  load->prefetch_.Add(file->library, file->name, meta::TypeOf<Template>());
  load->Start();
  return load;
}

// A half-finished prefetch shows 0.45, a loaded scene 0.9, and a finished operation 1, even if it
// failed.
float SceneLoad::progress() const { return isDone() ? 1 : kReadyProgress * (content_ ? 1 : prefetch_.progress()); }

bool SceneLoad::Advance() {
  // Checked first, so that a load held back by `allowActivation` can still be given up.
  if (cancelled_) return true;
  if (!content_) {
    if (!prefetch_.Advance()) return false;
    // Searches again by name, as the open bundles may have changed since Begin.
    content_ = LoadContent(name_);
    prefetch_ = {};
    // Opening gets a frame of its own.
    return !*content_;
  }
  if (!allowActivation) return false;
  // Leaves `content_` set but empty, so the operation no longer refers to the template once the
  // scene opens.
  const AssetRef<Template> content = std::exchange(*content_, nullptr);
  if (!content) throw Error("The scene \"{}\" was unloaded before it could open", name_);
  scene_ = Scene::Open(name_, *content, mode_);
  // Comes after Open, so that a throw there still counts as failed.
  opened_ = true;
  return true;
}

void SceneLoad::Describe(meta::Class<SceneLoad, Operation>& c) {
  c.Publish("Engine");
  c.Static("Now", [](std::string_view name, std::optional<SceneMode> mode) {
    return Now(name, mode.value_or(SceneMode::Single));
  });
  c.Static("Begin", [](std::string_view name, std::optional<SceneMode> mode) {
    return Begin(name, mode.value_or(SceneMode::Single));
  });
  c.Field<&SceneLoad::allowActivation>("allowActivation", Script);
  c.Property<&SceneLoad::scene>("scene");
}

}  // namespace engine
