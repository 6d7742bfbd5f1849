/*
 * Turns a source folder into a package of zipped bundles, plain data files and the lists that
 * describe them. Scripts, data and assets are read and checked one after the other and handed to
 * one StagedPackage, which replaces the old content in its final Commit. An error thrown on the
 * way therefore leaves the old content in place. Files are visited in sorted order and kept in
 * sorted maps, which keeps the output independent of the file system's order.
 */
#include "pack/Pack.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/assets/BundleGraph.h"
#include "engine/assets/ContentNames.h"
#include "engine/assets/ScriptChunk.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Files.h"
#include "engine/platform/ZipArchive.h"
#include "pack/SourceChecks.h"
#include "pack/StagedPackage.h"

namespace pack {
namespace {

namespace fs = std::filesystem;
using engine::Error;
using engine::FoldedName;
using engine::kBundleExtension;
using engine::ZipArchive;

/// The source files of one bundle by their folded file names.
using BundleFiles = std::map<std::string, fs::path>;

/// The files in and under `folder`, relative to it and sorted.
std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  // A missing folder counts as empty, so a source may lack scripts, data or assets.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no defined order, and the packed bytes must not depend on it.
  std::sort(files.begin(), files.end());
  return files;
}

/// What editors and version control leave lying about.
bool IsHidden(const fs::path& file) {
  // One part with a leading dot is enough, so whatever lies in a hidden folder is hidden too.
  return std::any_of(file.begin(), file.end(), [](const fs::path& part) { return part.native().starts_with('.'); });
}

std::string ReadSource(const fs::path& file) {
  std::optional<std::string> bytes = engine::files::Read(file);
  if (!bytes) throw Error("{}: not a readable file", file.string());
  return std::move(*bytes);
}

void AddToBundle(BundleFiles& bundle, const fs::path& file) {
  // Two spellings that fold to one name would be the same asset to a lookup, so the second one
  // stops the pack.
  const auto [other, added] = bundle.emplace(FoldedName(file.filename().string()), file);
  if (!added) throw Error("{}: its bundle cannot tell it from {}", file.string(), other->second.string());
}

// Scripts in ui/login go to lua/lua_ui_login and those at the top to lua/lua, each with the bundle
// extension. A folder ui_login shares the bundle of ui/login, where equal file names then clash in
// AddToBundle.
std::string ScriptBundleOf(const fs::path& script) {
  std::string name = "lua/lua";
  for (const fs::path& folder : script.parent_path()) name += '_' + FoldedName(folder.string());
  return name.append(kBundleExtension);
}

void PackScripts(const fs::path& folder, StagedPackage& package) {
  std::map<std::string, BundleFiles> bundles;
  for (const fs::path& file : FilesUnder(folder)) {
    if (file.extension() == ".lua" && !IsHidden(file)) AddToBundle(bundles[ScriptBundleOf(file)], folder / file);
  }

  std::string list;
  for (const auto& [name, files] : bundles) {
    std::map<std::string, std::string> entries;
    for (const auto& [folded, file] : files) {
      const std::string source(engine::WithoutByteOrderMark(ReadSource(file)));
      // The check compiles the plain text, so it has to come before the scrambling.
      CheckLua(source, file);
      entries[file.filename().string() + ".bytes"] = engine::ScrambleChunk(source);
    }
    package.Add(name, ZipArchive::Build(entries, name));
    list += name + '\n';
  }
  package.Add("lua/lua_files.zqt", list);
}

void CopyData(const fs::path& folder, StagedPackage& package) {
  for (const fs::path& file : FilesUnder(folder)) package.Add("Datas" / file, ReadSource(folder / file));
}

// Makes one bundle of each folder that directly holds files. The constructor collects all bundles
// before WriteTo checks any reference, so an asset may refer to a bundle that is written later.
class AssetPacker {
 public:
  explicit AssetPacker(const fs::path& folder) {
    for (const fs::path& file : FilesUnder(folder)) {
      if (IsHidden(file)) continue;
      if (!file.has_parent_path()) {
        engine::Log::Warning("{}: left out, since only the folders under assets/ become bundles",
                             (folder / file).string());
        continue;
      }
      AddToBundle(bundles_[FoldedName(file.parent_path().string()).append(kBundleExtension)], folder / file);
    }
  }

  void WriteTo(StagedPackage& package) {
    engine::BundleGraph::Nodes nodes;
    for (const auto& [name, files] : bundles_) {
      std::map<std::string, std::string> entries;
      for (const auto& [folded, file] : files) {
        // The reference stays valid while entries grows, since a map does not move its elements.
        const std::string& bytes = entries[file.filename()] = ReadSource(file);
        if (!engine::IsJsonAsset(folded)) continue;
        for (const AssetUse& use : CheckJson(bytes, file)) AddUse(name, use);
      }
      // The files have all been read by now, so the set is complete. For a bundle without
      // references this creates an empty one.
      const std::set<std::string>& needed = dependencies_[name];
      nodes[name] = {package.Add(name, ZipArchive::Build(entries, name)), {needed.begin(), needed.end()}};
    }

    const std::string name(engine::kManifestBundle);
    const std::string manifest = engine::BundleGraph(std::move(nodes)).ToJson();
    package.Add(name, ZipArchive::Build({{std::string(engine::kManifestFile), manifest}}, name));
  }

 private:
  void AddUse(const std::string& user, const AssetUse& use) {
    const engine::AssetAddress& address = use.address;
    if (address.isBuiltin()) return;
    const auto bundle = bundles_.find(address.bundle);
    if (bundle == bundles_.end()) throw Error("{}: there is no bundle {}", use.place, address.bundle);
    if (!MayHold(bundle->second, address.name)) {
      throw Error("{}: there is no asset \"{}\" in {}", use.place, address.name, address.bundle);
    }
    // A reference within the bundle needs no dependency, but its asset has been checked all the
    // same.
    if (address.bundle == user) return;
    // The search runs for a new dependency only. If a already needs b, the first use of a in b
    // finds b from a and is reported at that very place.
    if (dependencies_[user].insert(address.bundle).second && Needs(address.bundle, user)) {
      throw Error("{}: dependency cycle: {} already depends on {}", use.place, address.bundle, user);
    }
  }

  /// What follows a "/" names a part of the file, which only its importer knows.
  static bool MayHold(const BundleFiles& files, const std::string& assetName) {
    const std::string name = FoldedName(assetName.substr(0, assetName.find('/')));
    // Names with a common beginning are neighbours in the map. For "icon" the loop passes icon.png
    // and icon2.png, of which the first matches without its extension and the second does not.
    for (auto file = files.lower_bound(name); file != files.end() && file->first.starts_with(name); ++file) {
      if (file->first == name || engine::WithoutExtension(file->first) == name) return true;
    }
    return false;
  }

  // Follows the dependencies recorded so far, direct and indirect. A name is opened once at most,
  // because seen takes it just the first time.
  bool Needs(const std::string& user, const std::string& bundle) {
    std::set<std::string> seen;
    for (std::vector<std::string> open{user}; !open.empty();) {
      const std::set<std::string>& needed = dependencies_[open.back()];
      open.pop_back();
      std::copy_if(needed.begin(), needed.end(), std::back_inserter(open),
                   [&](const std::string& name) { return seen.insert(name).second; });
    }
    return seen.contains(bundle);
  }

  std::map<std::string, BundleFiles> bundles_;
  std::map<std::string, std::set<std::string>> dependencies_;
};

}  // namespace

void Pack(const std::string& source, const std::string& package, int resourceVersion) {
  const fs::path root = source;
  // Checked before the staging starts, since that already creates the package folder.
  if (!fs::is_directory(root)) throw Error("{}: not a folder", source);

  StagedPackage staged(package);
  PackScripts(root / "lua", staged);
  CopyData(root / "Datas", staged);
  AssetPacker(root / "assets").WriteTo(staged);
  staged.Add("resver.zqt", fmt::format("RESOURCE_VERSION={}\n", resourceVersion));

  // Taken after all content and before the platform lists, which therefore do not list themselves.
  const std::string list = staged.FileList();
  for (const char* platform : {"android", "ios", "windows", "osx"}) {
    staged.Add(fmt::format("{}_files.zqt", platform), list);
  }
  staged.Commit();
}

}  // namespace pack
