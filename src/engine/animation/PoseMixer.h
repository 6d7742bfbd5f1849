#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace engine {

/// Blends clips onto a tree of objects, a layer at a time from the lowest up.
/// A clip's paths are looked up when it is first added; nodes that are missing then are passed over.
class PoseMixer {
 public:
  /// Adds a clip's pose at `time` to the layer being gathered.
  void Add(const Transform& root, AnimationClip& clip, float time, float weight);
  /// Moves the nodes to the weighted mean of what was added, and begins the next layer. As far as the weights fall
  /// short of 1, the pose that a node has already shows through.
  void ApplyLayer();

 private:
  template <class T>
  struct Mean {
    void Add(const T& sample, float share) {
      weight += share;
      value = weight == share ? sample : Blend(value, sample, share / weight);
    }
    T TakeOver(const T& below) {
      const float cover = std::exchange(weight, 0.0F);
      return cover >= 1 ? value : Blend(below, value, cover);
    }

    T value;
    float weight = 0;
  };

  struct Node {
    Ref<Transform> transform;
    Mean<Vector3> position;
    Mean<Quaternion> rotation;
    Mean<Vector3> scale;
  };

  struct Binding {
    Ref<AnimationClip> clip;
    std::vector<size_t> nodeOfTrack;
  };

  const Binding& Bind(const Transform& root, AnimationClip& clip);

  std::vector<Node> nodes_;
  std::vector<Binding> bindings_;
};

}  // namespace engine
