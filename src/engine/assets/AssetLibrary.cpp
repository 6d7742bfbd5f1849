/*
 * Finds files by folded name, imports them on demand and remembers the assets they gave. `Load`
 * goes through the candidates of `Matches`, imports where `NeedsImport` says so and returns the
 * first fitting slot. An import has two halves: `PreparingJob` reads and prepares on any thread,
 * and the build that it returns runs inside `Import`, where it may load further assets
 * recursively. A slot has a weak reference, by which an asset still in use is found again, and a
 * strong one, which `ReleaseAssets` drops.
 */
#include "engine/assets/AssetLibrary.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetResolver.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/LoadingThread.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

/// An import loads what it refers to from within, so the length of a chain of references is stack depth.
constexpr int kDeepestImport = 40;

// Reached through `Service`, so that the depth counts across libraries: an import in one bundle
// may start another elsewhere.
struct ImportDepth {
  int value = 0;
};

// Marks a file as being imported for the length of a scope. Both checks come before any change,
// because the destructor does not run when the constructor throws.
class ImportScope {
 public:
  explicit ImportScope(bool& importing) : importing_(importing) {
    if (importing) throw Error("dependency cycle: it refers to itself");
    // Forty imports may be nested; the forty-first throws.
    if (depth_ == kDeepestImport) throw Error("asset references are nested too deeply");
    importing = true;
    ++depth_;
  }
  ~ImportScope() {
    importing_ = false;
    --depth_;
  }
  ImportScope(const ImportScope&) = delete;
  ImportScope& operator=(const ImportScope&) = delete;

 private:
  bool& importing_;
  int& depth_ = Service<ImportDepth>().value;
};

// Gathers the strings under "asset" at any depth: {"asset": "ui:a", "items": [{"asset": "ui:b"}]}
// gives "ui:a" and "ui:b". On an array `find` gives `end()`, so just its elements are searched.
void CollectReferences(const nlohmann::json& value, std::vector<std::string>& references) {
  if (!value.is_structured()) return;
  if (const auto asset = value.find("asset"); asset != value.end() && asset->is_string()) references.push_back(*asset);
  for (const nlohmann::json& inner : value) CollectReferences(inner, references);
}

}  // namespace

AssetLibrary::AssetLibrary(std::string origin, std::vector<std::string> files, Reader read)
    : origin_(std::move(origin)), read_(std::move(read)) {
  // Files that share a key keep their insertion order in the index, so sorting makes the choice
  // between them independent of the order given.
  std::sort(files.begin(), files.end());
  // `files_` must be complete before the index takes pointers into it, as growth would move the
  // files.
  for (std::string& name : files) files_.push_back({std::move(name)});
  // Whole names first: they win over another file's name without its extension.
  for (File& file : files_) index_.emplace(FoldedName(file.name), &file);
  for (File& file : files_) index_.emplace(FoldedName(WithoutExtension(file.name)), &file);
}

std::vector<std::string> AssetLibrary::fileNames() const {
  std::vector<std::string> names;
  for (const File& file : files_) names.push_back(file.name);
  return names;
}

bool AssetLibrary::Offers(std::string_view name, const meta::Type& type) const { return !Matches(name, type).empty(); }

AssetRef<Object> AssetLibrary::Load(std::string_view name, const meta::Type& type) {
  for (const auto& [file, part] : Matches(name, type)) {
    if (file->NeedsImport(part, type)) Import(*file);
    // Holds the asset again, as an earlier release may have let go of it. If the import gave
    // nothing that fits, the next match is tried.
    if (Slot* slot = file->Find(part, type)) return slot->hold = slot->asset;
  }
  return nullptr;
}

AssetRef<Object> AssetLibrary::TryLoad(std::string_view name, const meta::Type& type) {
  try {
    return Load(name, type);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

std::vector<Preparation> AssetLibrary::Prepare(std::string_view name, const meta::Type& type) {
  std::vector<Preparation> preparations;
  for (const auto& [file, part] : Matches(name, type)) {
    if (!file->NeedsImport(part, type)) continue;
    Preparation preparation = file->preparation.lock();
    // Requests for the same file share one job while any of them holds it. The library keeps just
    // a weak pointer, so a result that nobody wants is freed.
    if (!preparation) {
      preparation = std::make_shared<std::shared_future<PreparedFile>>(LoadingThread::Run(PreparingJob(*file, true)));
      file->preparation = preparation;
    }
    preparations.push_back(std::move(preparation));
  }
  return preparations;
}

void AssetLibrary::ReleaseAssets() {
  for (File& file : files_) {
    for (Slot& slot : file.slots) slot.hold = nullptr;
  }
  // Comes after the holds are dropped, so that assets freed by that leave the list too.
  std::erase_if(made_, [](const Ref<Object>& asset) { return !asset; });
}

void AssetLibrary::DestroyAssets() {
  for (const Ref<Object>& asset : std::exchange(made_, {})) {
    // The keeper of an asset is itself; that of a template's root is the template.
    const std::shared_ptr<Object> keeper = asset ? asset->Keeper() : nullptr;
    if (auto* owner = dynamic_cast<Asset*>(keeper.get())) owner->Destroy();
  }
}

// Without an index no name matches any more, so the emptied reader is not called by new loads.
// Jobs already started have their own copy of it.
void AssetLibrary::Close() {
  ReleaseAssets();
  index_.clear();
  read_ = nullptr;
}

// An empty part fits every slot, so the first of the type wins. Slots without a type, left by null
// assets, are passed over. The pointer lasts until the slots are next resized.
AssetLibrary::Slot* AssetLibrary::File::Find(const std::string& part, const meta::Type& type) {
  const auto found = std::find_if(slots.begin(), slots.end(), [&](const Slot& slot) {
    return slot.type && slot.type->IsA(type) && (part.empty() || slot.part == part);
  });
  return found != slots.end() ? &*found : nullptr;
}

// A file already imported that has no such slot is not imported again; one whose slot has lost its
// asset is.
bool AssetLibrary::File::NeedsImport(const std::string& part, const meta::Type& type) {
  const Slot* slot = Find(part, type);
  return !imported || (slot && !slot->asset);
}

std::vector<AssetLibrary::Match> AssetLibrary::Matches(std::string_view name, const meta::Type& type) const {
  const std::string folded = FoldedName(name);
  std::vector<Match> matches;
  // Any "/" may be the one between a file and its part.
  for (size_t end = folded.size(); end != 0 && end != std::string::npos; end = folded.rfind('/', end - 1)) {
    // For "ui/hero/idle" this looks up "ui/hero/idle", then "ui/hero" with the part "idle", then
    // "ui" with the part "hero/idle". The longest file name therefore comes first.
    const auto [first, last] = index_.equal_range(std::string_view(folded).substr(0, end));
    for (auto entry = first; entry != last; ++entry) {
      if (!Importers::For(entry->second->name).MayGive(type)) continue;
      matches.push_back({entry->second, end < folded.size() ? folded.substr(end + 1) : ""});
    }
  }
  // A file that is of the type goes before one that can also serve as it: "button.sprite" before "button.png".
  std::stable_partition(matches.begin(), matches.end(),
                        [&](const Match& match) { return Importers::For(match.file->name).types.front()->IsA(type); });
  return matches;
}

// Captures copies and not `this` or the file, since the job may outlast the library. References
// are gathered just for background work; a direct import loads them while it builds.
std::function<PreparedFile()> AssetLibrary::PreparingJob(const File& file, bool findReferences) const {
  return [findReferences, name = file.name, path = origin_ + '/' + file.name, read = read_,
          prepare = Importers::For(file.name).prepare] {
    PreparedFile prepared;
    std::optional<std::string> bytes = read(name);
    if (!bytes) throw Error("the file has gone");
    if (findReferences && IsJsonAsset(name)) CollectReferences(*meta::ParseJson(*bytes), prepared.references);
    const std::string_view stem = WithoutExtension(name);
    // "ui/hero.png" has the stem "ui/hero" and passes on the name "hero".
    prepared.build = prepare({std::string(stem.substr(stem.rfind('/') + 1)), path, std::move(*bytes)});
    return prepared;
  };
}

void AssetLibrary::Import(File& file) {
  ImportedAssets assets;
  try {
    // Inside the `try`, so that a cycle or too deep a chain is also reported with the file's name.
    // Nested imports each put their own file in front.
    const ImportScope scope(file.importing);
    // Taken out of the file because `build` is moved from and can serve one import only. If the
    // job still runs, `get` below waits for it, and throws what it threw.
    const Preparation early = std::exchange(file.preparation, {}).lock();
    const BuildAssets build = early ? std::move(early->get().build) : PreparingJob(file, false)().build;
    AssetResolver resolver;
    assets = build(resolver);
  } catch (const std::exception& error) {
    throw Error("{}/{}: {}", origin_, file.name, error.what());
  }

  // Reached only after success, so a failed import is tried again by the next load.
  file.imported = true;
  file.slots.resize(assets.size());
  for (size_t i = 0; i < assets.size(); ++i) {
    const AssetRef<Object>& asset = assets[i].object;
    // Recorded even when the slot keeps its earlier asset, so that `DestroyAssets` also reaches
    // the new one if something holds it.
    made_.push_back(asset);
    // What is still in use from an earlier import keeps its place.
    if (asset && !file.slots[i].asset) file.slots[i] = {asset->type(), FoldedName(assets[i].part), asset, asset};
  }
}

}  // namespace engine
