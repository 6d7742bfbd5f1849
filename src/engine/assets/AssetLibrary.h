#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Importer.h"

namespace engine {

/// A file after the part of its import that needs no main thread.
struct PreparedFile {
  mutable BuildAssets build;            ///< Taken by whoever builds it.
  std::vector<std::string> references;  ///< The "bundle:name" addresses in it.
};

/// A file that is being prepared in the background. A load uses the result for as long as somebody holds this.
using Preparation = std::shared_ptr<const std::shared_future<PreparedFile>>;

/// A set of files and the assets made from them: what a bundle and the built-in resources have in common.
/// A file is imported once, and again only if the asset asked for has gone since.
class AssetLibrary {
 public:
  /// Gives a file's bytes, on any thread.
  using Reader = std::function<std::optional<std::string>(const std::string& file)>;

  /// `origin` stands before the file names in errors.
  AssetLibrary(std::string origin, std::vector<std::string> files, Reader read);
  AssetLibrary(const AssetLibrary&) = delete;
  AssetLibrary& operator=(const AssetLibrary&) = delete;

  std::vector<std::string> fileNames() const;

  /// Whether some file of that name may give the type.
  bool Offers(std::string_view name, const meta::Type& type) const;

  /// Null when there is no such asset. Bad content throws an `Error` that names the file.
  AssetRef<Object> Load(std::string_view name, const meta::Type& type);
  /// Logs that error instead, and gives null.
  AssetRef<Object> TryLoad(std::string_view name, const meta::Type& type);

  /// Starts preparing the files that `Load` would have to import.
  std::vector<Preparation> Prepare(std::string_view name, const meta::Type& type);

  /// Stops holding the assets. Those that somebody else holds stay, and are found again.
  void ReleaseAssets();
  /// Destroys every asset that was made from these files, whoever holds it.
  void DestroyAssets();
  /// Releases the assets and the files; the library is empty afterwards.
  void Close();

 private:
  struct Slot {
    const meta::Type* type;
    std::string part;
    Ref<Object> asset;
    AssetRef<Object> hold;
  };

  struct File {
    std::string name;
    std::vector<Slot> slots;
    bool imported = false;
    bool importing = false;
    std::weak_ptr<const std::shared_future<PreparedFile>> preparation;

    Slot* Find(const std::string& part, const meta::Type& type);
    bool NeedsImport(const std::string& part, const meta::Type& type);
  };

  struct Match {
    File* file;
    std::string part;
  };

  std::vector<Match> Matches(std::string_view name, const meta::Type& type) const;
  std::function<PreparedFile()> PreparingJob(const File& file, bool findReferences) const;
  void Import(File& file);

  std::string origin_;
  Reader read_;
  std::vector<File> files_;
  /// Each file under its folded name, with and without the extension.
  std::multimap<std::string, File*, std::less<>> index_;
  std::vector<Ref<Object>> made_;
};

}  // namespace engine
