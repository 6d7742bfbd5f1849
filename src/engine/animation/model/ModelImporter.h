#pragma once

#include "engine/assets/Importer.h"

namespace engine {

/// The importer of binary glTF. It gives the model as an object template, and its meshes, materials, textures and
/// clips as parts under their names.
BuildAssets PrepareModel(const AssetFile& file);

}  // namespace engine
