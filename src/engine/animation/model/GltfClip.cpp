/*
 * Turns one glTF animation into a clip. ReadClip goes through the channels, has ReadKeys turn each
 * sampler into plain keys of four numbers, and lets Assign convert these to the type of the track.
 * Channels that move the same node end up in one track, and the finished tracks go into a new clip
 * with its name and wrap mode.
 */
#include "engine/animation/model/GltfClip.h"

#include <map>

namespace engine {
namespace {

// Each spline between two keys becomes this many straight pieces.
constexpr size_t kKeysPerSpline = 8;

/// `values` holds the tangent in, the value and the tangent out of each key.
void AddSpline(std::vector<Key<Vector4>>& keys, float from, float to, std::span<const Vector4> values) {
  // Adds the 7 inner keys only, since ReadKeys adds those at both ends.
  for (size_t step = 1; step < kKeysPerSpline; ++step) {
    const float t = static_cast<float>(step) / kKeysPerSpline;
    // The tangents' part of a cubic Hermite curve: `values[2]` leaves the first key and
    // `values[3]` enters the second. Halfway through 2 seconds it is a quarter of their
    // difference. It is zero at both ends, so the curve meets the keys.
    const Vector4 bulge = (values[2] * (1 - t) - values[3] * t) * (t * (1 - t) * (to - from));
    keys.push_back({Lerp(from, to, t), Vector4::Lerp(values[1], values[4], SmoothStep(0, 1, t)) + bulge});
  }
}

std::vector<Key<Vector4>> ReadKeys(GltfFile& file, const tinygltf::AnimationSampler& sampler) {
  const auto times = file.Floats(sampler.input, 1);
  const auto n = file.Floats(sampler.output, 4);
  std::vector<Vector4> values;
  for (size_t i = 0; i < n.size(); i += 4) values.emplace_back(n[i], n[i + 1], n[i + 2], n[i + 3]);

  const bool spline = sampler.interpolation == "CUBICSPLINE";
  // A spline has three values a key, so 2 times need 6 values. The indexing below relies on this.
  if (values.size() != times.size() * (spline ? 3 : 1)) throw Error("a clip's times and values differ in number");
  if (!std::is_sorted(times.begin(), times.end())) throw Error("a clip's times are out of order");

  std::vector<Key<Vector4>> keys;
  for (size_t i = 0; i < times.size(); ++i) {
    if (i > 0 && spline) AddSpline(keys, times[i - 1], times[i], std::span(values).subspan(3 * (i - 1)));
    // Repeats the old value at the new time, which makes a jump: A at 0 and B at 1 give the keys 0
    // A, 1 A, 1 B.
    if (i > 0 && sampler.interpolation == "STEP") keys.push_back({times[i], values[i - 1]});
    keys.push_back({times[i], values[spline ? 3 * i + 1 : i]});
  }
  return keys;
}

template <class T, class Convert>
void Assign(std::vector<Key<T>>& keys, const std::vector<Key<Vector4>>& from, const Convert& convert) {
  // If two channels move the same property of a node, the later one replaces the earlier.
  keys.clear();
  for (const auto& key : from) keys.push_back({key.time, convert(key.value)});
}

WrapMode ReadWrapMode(const tinygltf::Value& extras) {
  // Without the extra value a clip plays once; an unknown name throws.
  if (!extras.Has("wrapMode")) return WrapMode::Once;
  const auto& name = extras.Get("wrapMode").Get<std::string>();
  const auto number = meta::EnumOf<WrapMode>()->Find(name);
  if (!number) throw Error("there is no wrap mode \"{}\"", name);
  return static_cast<WrapMode>(*number);
}

}  // namespace

AssetRef<AnimationClip> ReadClip(GltfFile& file, int index,
                                 const std::function<std::optional<std::string>(int node)>& pathOf) {
  const auto& source = GltfFile::At(file->animations, index, "animation");
  // Ordered by node index, so the order of the tracks does not depend on that of the channels.
  std::map<int, ClipTrack> byNode;
  for (size_t i = 0; i < source.channels.size(); ++i) {
    const auto& channel = source.channels[i];
    // A negative index means that the channel names no node.
    if (channel.target_node < 0) continue;
    if (channel.target_path == "weights") {
      file.Skip(fmt::format("animations[{}].channels[{}] (it moves morph targets)", index, i));
      continue;
    }
    std::optional<std::string> path = pathOf(channel.target_node);
    if (!path) {
      file.Skip(fmt::format("animations[{}].channels[{}] (it moves the node {}, which is outside the scene)", index, i,
                            channel.target_node));
      continue;
    }
    const auto keys = ReadKeys(file, GltfFile::At(source.samplers, channel.sampler, "sampler"));
    ClipTrack& track = byNode[channel.target_node];
    track.path = std::move(*path);
    if (channel.target_path == "translation") {
      Assign(track.position, keys, [](Vector4 v) { return GltfFile::Mirrored(Vector3(v)); });
    } else if (channel.target_path == "rotation") {
      // Keys taken from a spline are not of unit length, so each rotation is normalized.
      Assign(track.rotation, keys,
             [](Vector4 v) { return GltfFile::Mirrored(Quaternion(v.x, v.y, v.z, v.w)).normalized(); });
    } else if (channel.target_path == "scale") {
      Assign(track.scale, keys, [](Vector4 v) { return Vector3(v); });
    }
  }

  std::vector<ClipTrack> tracks;
  tracks.reserve(byNode.size());
  for (auto& entry : byNode) tracks.push_back(std::move(entry.second));
  auto clip = Make<AnimationClip>();
  clip->name = source.name;
  clip->wrapMode = ReadWrapMode(source.extras);
  clip->setTracks(std::move(tracks));
  return clip;
}

}  // namespace engine
