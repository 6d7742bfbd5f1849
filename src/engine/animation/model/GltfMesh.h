#pragma once

#include "engine/animation/model/GltfFile.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The mesh `index`, with a sub-mesh for each primitive that is drawn; skinned when there is a `skin`.
/// Only triangle lists with positions are drawn; the others are skipped and noted in the file.
AssetRef<Mesh> ReadMesh(GltfFile& file, int index, const tinygltf::Skin* skin);
bool Drawn(const tinygltf::Primitive& primitive);

}  // namespace engine
