#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/model/GltfFile.h"

namespace engine {

/// The clip of the animation `index`. Steps and splines become keys joined one to the next, and morph weights are left
/// out. `pathOf` gives the path of a node in the model, or nothing for one outside it, whose channels are skipped and
/// noted in the file.
AssetRef<AnimationClip> ReadClip(GltfFile& file, int index,
                                 const std::function<std::optional<std::string>(int node)>& pathOf);

}  // namespace engine
