#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/meta/Class.h"
#include "engine/meta/Source.h"

namespace engine {

/// One file of a bundle or of the built-in resources.
struct AssetFile {
  std::string name;  ///< Without folder and extension: what to call its assets.
  std::string path;  ///< Where it came from, for errors that show only later.
  std::string bytes;
};

/// One of the assets that a file holds. "hero" names the first of the wanted type in hero.glb, and "hero/idle" the
/// first whose `part` is "idle".
struct ImportedAsset {
  template <class T>
  ImportedAsset(const AssetRef<T>& asset, std::string partName = {}) : object(asset), part(std::move(partName)) {}

  AssetRef<Object> object;
  std::string part;
};
using ImportedAssets = std::vector<ImportedAsset>;

/// Makes a file's assets, on the main thread. The resolver loads the assets that the file refers to.
using BuildAssets = std::function<ImportedAssets(meta::Resolver&)>;

/// Turns one kind of file into assets. It reports bad content by throwing; the loader adds the file's name.
/// The extension of a JSON kind also goes into `IsJsonAsset`, so that the packer follows its references.
struct Importer {
  /// The slow part, such as decoding. It may run on another thread, so it touches no object and no service.
  std::function<BuildAssets(AssetFile)> prepare;
  /// The classes that it may give, the main one first.
  std::vector<const meta::Type*> types;

  bool MayGive(const meta::Type& type) const;
};

/// The importers by file extension. Like the class descriptions they are registered once and outlast the engine.
///
///     Importers::Add<Texture, Sprite>({".png", ".jpg"}, [](AssetFile file) -> BuildAssets {
///       return [name = file.name, image = Decode(file.bytes)](meta::Resolver&) { return ImportedAssets{…}; };
///     });
class Importers {
 public:
  /// Extensions are in lower case, with their dot; the empty one stands for all others.
  template <class... Types>
  static void Add(std::initializer_list<std::string_view> extensions, std::function<BuildAssets(AssetFile)> prepare) {
    Add(extensions, Importer{std::move(prepare), {&meta::TypeOf<Types>()...}});
  }

  /// For files of JSON: they are parsed ahead, and `build` reads the data on the main thread.
  using BuildFromJson = std::function<ImportedAssets(const std::string& name, const meta::Source& data)>;
  template <class... Types>
  static void AddJson(std::initializer_list<std::string_view> extensions, BuildFromJson build) {
    Add<Types...>(extensions, ParsingFirst(std::move(build)));
  }

  static const Importer& For(std::string_view fileName);

 private:
  static void Add(std::initializer_list<std::string_view> extensions, const Importer& importer);
  static std::function<BuildAssets(AssetFile)> ParsingFirst(BuildFromJson build);
};

}  // namespace engine
