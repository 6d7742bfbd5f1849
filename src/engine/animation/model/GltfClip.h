#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/model/GltfFile.h"

namespace engine {

/// The clip of an animation. Steps and splines become keys joined one to the next, and morph weights are left out.
AssetRef<AnimationClip> ReadClip(GltfFile& file, const tinygltf::Animation& source,
                                 const std::function<std::string(int node)>& pathOf);

}  // namespace engine
