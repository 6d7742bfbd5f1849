/*
 * Gathers weighted samples of clips for each node, then writes their means to the transforms. Add
 * has Bind match a clip's tracks to nodes once and reuses that match. ApplyLayer ends the layer,
 * so all of a layer's clips must be added before it.
 */
#include "engine/animation/PoseMixer.h"

namespace engine {

const PoseMixer::Binding& PoseMixer::Bind(const Transform& root, AnimationClip& clip) {
  for (const Binding& binding : bindings_) {
    if (binding.clip.get() == &clip) return binding;
  }
  // Only bindings are dropped, never nodes, because the other bindings hold indices into `nodes_`.
  std::erase_if(bindings_, [](const Binding& binding) { return !binding.clip; });
  Binding& binding = bindings_.emplace_back(Binding{clip, {}});
  for (const ClipTrack& track : clip.tracks()) {
    Transform* target = root.Find(track.path);
    // Tracks of several clips that move the same transform share one node, which is what lets them
    // blend.
    const auto known = std::find_if(nodes_.begin(), nodes_.end(), [&](auto& n) { return n.transform.get() == target; });
    binding.nodeOfTrack.push_back(static_cast<size_t>(known - nodes_.begin()));
    if (known == nodes_.end()) nodes_.push_back({target});
  }
  return binding;
}

void PoseMixer::Add(const Transform& root, AnimationClip& clip, float time, float weight) {
  // Written so that a weight that is not a number is turned away too.
  if (!(weight > 0)) return;
  const Binding& binding = Bind(root, clip);
  for (size_t i = 0; i < binding.nodeOfTrack.size(); ++i) {
    const ClipTrack& track = clip.tracks()[i];
    Node& node = nodes_[binding.nodeOfTrack[i]];
    if (!track.position.empty()) node.position.Add(Sample(track.position, time), weight);
    if (!track.scale.empty()) node.scale.Add(Sample(track.scale, time), weight);
    if (!track.rotation.empty()) {
      node.rotation.Add(Sample(track.rotation, time), weight);
    } else if (!track.eulerAngles.empty()) {
      node.rotation.Add(Quaternion::Euler(Sample(track.eulerAngles, time)), weight);
    }
  }
}

void PoseMixer::ApplyLayer() {
  for (Node& node : nodes_) {
    Transform* target = node.transform;
    if (target == nullptr) continue;
    // TakeOver also sets the weight back to 0, so the next layer starts empty.
    if (node.position.weight > 0) target->setLocalPosition(node.position.TakeOver(target->localPosition()));
    if (node.rotation.weight > 0) target->setLocalRotation(node.rotation.TakeOver(target->localRotation()));
    if (node.scale.weight > 0) target->setLocalScale(node.scale.TakeOver(target->localScale()));
  }
}

}  // namespace engine
