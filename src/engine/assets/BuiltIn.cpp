/*
 * Serves the files of one folder as an asset library, made on the first call of `library`.
 * `ReadFile` bypasses that library and reads straight from the folder.
 */
#include "engine/assets/BuiltIn.h"

#include <filesystem>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Service.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Names are relative to the folder: "builtin/Update/a.png" becomes "Update/a.png". A missing
// folder gives an empty list, not an error.
std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder));
  }
  return names;
}

struct BuiltInState {
  // On Linux this link leads to the running executable, so the working directory does not matter.
  fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "builtin";
  std::optional<AssetLibrary> library;
};

}  // namespace

AssetRef<Object> BuiltIn::Load(std::string_view path, const meta::Type& type) { return library().TryLoad(path, type); }

std::optional<std::string> BuiltIn::ReadFile(std::string_view path) {
  // A path that leads out of the folder is answered like a missing file.
  if (!files::StaysInside(path)) return std::nullopt;
  return files::Read(Service<BuiltInState>().folder / path);
}

void BuiltIn::UseFolder(const std::string& folder) {
  Service<BuiltInState>().folder = folder;
  // The next `library` call lists the new folder. References to the old library are invalid from
  // here on.
  Service<BuiltInState>().library.reset();
}

AssetLibrary& BuiltIn::library() {
  BuiltInState& state = Service<BuiltInState>();
  if (!state.library) {
    state.library.emplace("builtin", FilesUnder(state.folder),
                          [folder = state.folder](const std::string& file) { return files::Read(folder / file); });
  }
  return *state.library;
}

void BuiltIn::Describe(meta::Class<BuiltIn>& c) {
  c.Publish("Engine");
  c.Static("Load", [](std::string_view path, const meta::Type* type) {
    return Load(path, type ? *type : meta::TypeOf<Object>());
  });
}

}  // namespace engine
