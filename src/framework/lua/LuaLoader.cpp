/*
 * Turns a chunk name into a bundle and an asset within it. `AddBundle` and `ReadFile` must build
 * the same key from their different inputs, or the chunk is not found.
 */
#include "framework/lua/LuaLoader.h"

#include <utility>

#include "core/settings/AppConst.h"
#include "core/text/Text.h"
#include "engine/assets/ScriptChunk.h"
#include "engine/assets/TextAsset.h"
#include "framework/resources/BundlePath.h"

namespace game {

void LuaLoader::AddBundle(std::string_view bundleName) {
  const std::string name = ToLower(bundleName);
  const std::string path = BundlePath(name);
  const engine::Ref<engine::AssetBundle> bundle = engine::AssetBundle::Open(path);
  if (!bundle) return;

  // With ".bundle" as the extension, "lua/lua_game_ui.bundle" gives the key "lua_game_ui".
  const std::string key = ReplaceAll(ReplaceAll(name, "lua/", ""), AppConst::ExtName, "");
  if (const auto replaced = std::exchange(bundles_[key], bundle)) replaced->Unload(true);
}

std::optional<std::string> LuaLoader::ReadFile(std::string_view fileName) const {
  // For "game/ui/main.lua" the key grows to "lua_game_ui" and the asset is "main.lua.bytes". A
  // name without a slash keeps the key "lua". Only the folder is lower-cased; the file name keeps
  // its case.
  std::string key = "lua";
  if (const size_t slash = fileName.rfind('/'); slash != std::string_view::npos) {
    key += '_' + ReplaceAll(ToLower(fileName.substr(0, slash)), "/", "_");
    fileName.remove_prefix(slash + 1);
  }
  const auto found = bundles_.find(key);
  if (found == bundles_.end() || !found->second) return std::nullopt;

  const std::string assetName = std::string(fileName) + (fileName.ends_with(".lua") ? ".bytes" : ".lua.bytes");
  const auto chunk = found->second->LoadAsset<engine::TextAsset>(assetName);
  if (!chunk) return std::nullopt;
  return engine::RestoreChunk(chunk->bytes());
}

void LuaLoader::Dispose() {
  for (const auto& [key, bundle] : std::exchange(bundles_, {})) {
    if (bundle) bundle->Unload(true);
  }
}

}  // namespace game
