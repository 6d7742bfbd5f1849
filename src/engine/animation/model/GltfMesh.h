#pragma once

#include "engine/animation/model/GltfFile.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One mesh with a sub-mesh for each primitive; skinned when there is a `skin`.
AssetRef<Mesh> ReadMesh(GltfFile& file, const tinygltf::Mesh& source, const tinygltf::Skin* skin);

}  // namespace engine
