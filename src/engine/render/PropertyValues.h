#pragma once

#include <map>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/PropertyTable.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shader properties as the files of shaders and materials give them.
struct SavedProperties {
  std::map<std::string, float> floats;
  std::map<std::string, Vector4> vectors;
  std::map<std::string, AssetRef<Texture>> textures;

  static void Describe(meta::Class<SavedProperties>& c);
};

/// Values of shader properties. Colours are vectors, and a float is a vector's x.
struct PropertyValues {
  PropertyTable<Vector4> vectors;
  PropertyTable<AssetRef<Texture>> textures;

  void Set(const SavedProperties& saved);
};

}  // namespace engine
