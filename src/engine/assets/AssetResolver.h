#pragma once

#include <string_view>

#include "engine/meta/Source.h"

namespace engine {

class AssetLibrary;
struct AssetAddress;

/// Loads what "bundle:name" names from the open bundles or the built-in resources.
class AssetResolver : public meta::Resolver {
 public:
  AssetRef<Object> FindAsset(std::string_view address, const meta::Type& type) override;

  /// Throws when the address's bundle is not open.
  static AssetLibrary& LibraryOf(const AssetAddress& address);
};

}  // namespace engine
