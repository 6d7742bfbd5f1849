/*
 * Keeps the list of open bundles and loads assets from them, at once or over frames. A bundle is
 * an archive behind an `AssetLibrary`, which does the finding and importing; the bundle adds a
 * name and a place in the list. The requests do their slow part on the loading thread and are
 * polled through `Advance`, while the list is changed and the assets are built by the calling
 * code. `Unload` retires a bundle, so weak references to it read as null, and pending asset
 * requests rely on that.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>
#include <utility>

#include "engine/assets/BuiltIn.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/LoadingThread.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

// Holds the bundles open, in order of opening; `Find` and `all` depend on that order.
struct OpenBundles {
  std::vector<AssetRef<AssetBundle>> list;
};

// Touches no shared list, so `BundleRequest` can run it on the loading thread. A missing file
// gives none, while a damaged one throws.
std::optional<ZipArchive> OpenArchive(const std::string& address) {
  if (!files::Exists(address)) return std::nullopt;
  if (const std::optional<std::string> path = files::LocalPath(address)) return ZipArchive::FromFile(*path);
  return ZipArchive::FromBytes(files::Read(address).value_or(""), address);
}

Ref<AssetBundle> AddOpenBundle(const ZipArchive& archive, const std::string& address) {
  return Service<OpenBundles>().list.emplace_back(Make<AssetBundle>(archive, address));
}

/// The packer records the name; a zip file made by hand goes by its file name.
std::string NameOf(const ZipArchive& archive, const std::string& address) {
  const std::string recorded = archive.comment();
  // Without a "/" `rfind` gives `npos`, and `npos` + 1 wraps to 0, so the whole address is taken
  // as the file name.
  return recorded.empty() ? FoldedName(address.substr(address.rfind('/') + 1)) : recorded;
}

// Scripts may leave the type out, which arrives here as null and then matches any object.
const meta::Type& OrAny(const meta::Type* type) { return type ? *type : meta::TypeOf<Object>(); }

}  // namespace

Ref<AssetBundle> AssetBundle::Open(const std::string& address) {
  try {
    const std::optional<ZipArchive> archive = OpenArchive(address);
    return archive ? AddOpenBundle(*archive, address) : nullptr;
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

AssetRef<BundleRequest> AssetBundle::OpenAsync(const std::string& address) {
  AssetRef<BundleRequest> request = Make<BundleRequest>(address);
  request->Start();
  return request;
}

const std::vector<AssetRef<AssetBundle>>& AssetBundle::all() { return Service<OpenBundles>().list; }

Ref<AssetBundle> AssetBundle::Find(std::string_view name) {
  // Searches from the back, so that the newest of several bundles with one name wins.
  const auto found = std::find_if(all().rbegin(), all().rend(), [&](AssetBundle* open) { return open->name_ == name; });
  return found != all().rend() ? found->get() : nullptr;
}

void AssetBundle::UnloadUnusedAssets() {
  for (AssetBundle* bundle : all()) bundle->library_.ReleaseAssets();
  BuiltIn::library().ReleaseAssets();
}

// `name_` is declared before `library_` and so is ready when the library takes it as its origin.
// The reader captures its own copy of the archive object, as preparing jobs may still call it
// after the bundle has gone.
AssetBundle::AssetBundle(const ZipArchive& archive, const std::string& address)
    : name_(NameOf(archive, address)),
      library_(name_, archive.EntryNames(), [archive](const std::string& file) { return archive.Read(file); }) {}

bool AssetBundle::Contains(std::string_view assetName) const { return library_.Offers(assetName, OrAny(nullptr)); }

AssetRef<Object> AssetBundle::LoadAsset(std::string_view assetName, const meta::Type& type) {
  return library_.TryLoad(assetName, type);
}

AssetRef<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, const meta::Type& type) {
  AssetRef<AssetRequest> request = Make<AssetRequest>(*this, assetName, type);
  request->Start();
  return request;
}

void AssetBundle::Unload(bool withAssets) {
  // Must come before `Close`, and `Retire` before the clean-up of the list, which finds this
  // bundle by its reference now reading as null. The list may have held the last reference, so
  // nothing of the bundle may be used after that.
  if (withAssets) library_.DestroyAssets();
  library_.Close();
  Retire();
  std::erase_if(Service<OpenBundles>().list, [](const AssetRef<AssetBundle>& bundle) { return !bundle; });
}

void AssetBundle::Describe(meta::Class<AssetBundle, Object>& c) {
  c.Publish("Engine");
  c.Static<&AssetBundle::Open>("Open");
  c.Static<&AssetBundle::OpenAsync>("OpenAsync");
  c.Static<&AssetBundle::Find>("Find");
  c.Static<&AssetBundle::UnloadUnusedAssets>("UnloadUnusedAssets");
  c.Property<&AssetBundle::name>("name");
  c.Property<&AssetBundle::assetNames>("assetNames");
  c.Method<&AssetBundle::Contains>("Contains");
  c.Method("LoadAsset", [](AssetBundle& bundle, std::string_view name, const meta::Type* type) {
    return bundle.LoadAsset(name, OrAny(type));
  });
  c.Method("LoadAssetAsync", [](AssetBundle& bundle, std::string_view name, const meta::Type* type) {
    return bundle.LoadAssetAsync(name, OrAny(type));
  });
  c.Method<&AssetBundle::Unload>("Unload");
}

// The job captures its own copy of the address, because the request may be dropped while the job
// still runs.
BundleRequest::BundleRequest(std::string address)
    : address_(std::move(address)),
      opening_(LoadingThread::Run(std::function([address = address_] { return OpenArchive(address); }))) {}

// `get` throws again what the job threw, so a damaged archive surfaces here and not on the loading
// thread.
bool BundleRequest::Advance() {
  if (!LoadingThread::Finished(opening_)) return false;
  // Held until the result is taken: a failure's exception lives in the future, and is read after it is thrown.
  archive_ = opening_.get();
  opening_ = {};
  return true;
}

Ref<AssetBundle> BundleRequest::bundle() {
  // The first call after completion puts the bundle in the list. Emptying `archive_` keeps later
  // calls from adding it a second time; they return the same bundle, or null once it is unloaded.
  if (archive_) bundle_ = AddOpenBundle(*archive_, address_);
  archive_.reset();
  return bundle_;
}

void BundleRequest::Describe(meta::Class<BundleRequest, Operation>& c) {
  c.Publish("Engine");
  c.Property<&BundleRequest::bundle>("bundle");
}

AssetRequest::AssetRequest(AssetBundle& bundle, std::string_view name, const meta::Type& type)
    : bundle_(bundle), name_(name), type_(type) {
  prefetch_.Add(bundle.library(), name, type);
}

bool AssetRequest::Advance() {
  // An unloaded bundle reads as null, which ends the request at once with a null asset instead of
  // waiting for the prefetch.
  if (bundle_ && !prefetch_.Advance()) return false;
  if (bundle_) asset_ = bundle_->LoadAsset(name_, type_);
  // Dropped only after the load, since the library itself keeps prepared files by weak pointers
  // and can use them only while somebody holds them.
  prefetch_ = {};
  return true;
}

void AssetRequest::Describe(meta::Class<AssetRequest, Operation>& c) {
  c.Publish("Engine");
  c.Property<&AssetRequest::asset>("asset");
}

}  // namespace engine
