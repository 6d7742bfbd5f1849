/*
 * Turns an address into an asset by choosing the built-in library or that of an open bundle and
 * loading from it. Failure is an `Error` and not null, so an import that needs the asset fails
 * too.
 */
#include "engine/assets/AssetResolver.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BuiltIn.h"
#include "engine/assets/ContentNames.h"
#include "engine/base/Error.h"

namespace engine {

AssetRef<Object> AssetResolver::FindAsset(std::string_view address, const meta::Type& type) {
  const AssetAddress parsed = AssetAddress::Parse(address);
  // `Load` and not `TryLoad`, so that bad content reaches the caller as an exception.
  AssetRef<Object> asset = LibraryOf(parsed).Load(parsed.name, type);
  if (!asset) throw Error("there is no {} \"{}\"", type.name, address);
  return asset;
}

AssetLibrary& AssetResolver::LibraryOf(const AssetAddress& address) {
  if (address.isBuiltin()) return BuiltIn::library();
  AssetBundle* bundle = AssetBundle::Find(address.bundle);
  if (bundle == nullptr) throw Error("the bundle {} of \"{}\" is not open", address.bundle, address.name);
  return bundle->library();
}

}  // namespace engine
