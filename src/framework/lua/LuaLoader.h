#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"

namespace game {

/// Reads script chunks out of the script bundles: "game/ui/main.lua" lies in "lua/lua_game_ui.bundle".
class LuaLoader {
 public:
  /// Opens a bundle by its path in the content, downloaded or packaged; one that does not open is left out, and its
  /// chunks are not found.
  void AddBundle(std::string_view bundleName);

  /// The source of a chunk, named with or without ".lua"; none when no bundle has it.
  std::optional<std::string> ReadFile(std::string_view fileName) const;

  /// Closes the bundles.
  void Dispose();

 private:
  std::map<std::string, engine::Ref<engine::AssetBundle>> bundles_;
};

}  // namespace game
