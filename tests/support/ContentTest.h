#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "support/EngineTest.h"

namespace support {

/// An engine test that packs content of its own into the application's package.
class ContentTest : public EngineTest {
 protected:
  /// Contents by path within the source folder, such as "assets/ui/shop/Shop.prefab" or "lua/Main.lua".
  using SourceFiles = std::map<std::string, std::string>;

  /// Adds the files to the source folder and packs all that it holds.
  void Pack(const SourceFiles& files, int resourceVersion = 1);

  /// The path of a file of the packed content, such as "ui/shop.bundle".
  static std::string Packed(std::string_view file);

  /// Opens a packed bundle by its folder, such as "ui/shop"; throws when it does not open.
  static engine::AssetBundle& OpenBundle(std::string_view name);

  /// Opens a bundle of these files by name without the packer, which refuses bad source.
  engine::AssetBundle& OpenUnchecked(std::string_view name, const SourceFiles& files);
};

}  // namespace support
