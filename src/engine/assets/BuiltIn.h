#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/meta/Class.h"

namespace engine {

class AssetLibrary;

/// The resources that belong to the application: the folder "builtin" beside the executable.
class BuiltIn {
 public:
  /// The asset at a path such as "Update/UpdateWindow", in any letter case, with or without its extension; a template
  /// is asked for as `SceneObject`. Null when there is none, or after an error entry when its content is bad.
  static AssetRef<Object> Load(std::string_view path, const meta::Type& type);
  template <class T>
  static AssetRef<T> Load(std::string_view path) {
    return static_cast<T*>(Load(path, meta::TypeOf<T>()).get());
  }

  /// The bytes of the file at exactly this path; none when there is no such file.
  static std::optional<std::string> ReadFile(std::string_view path);

  /// Takes the resources from another folder for the rest of this engine's life. For tests.
  static void UseFolder(const std::string& folder);

  static AssetLibrary& library();

  static void Describe(meta::Class<BuiltIn>& c);
};

}  // namespace engine
