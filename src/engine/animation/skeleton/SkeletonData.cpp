/*
 * Reads a 2D skeleton and its atlas from two JSON texts and samples its animations into poses.
 * Parse turns the names that tie bones, slots and keys together into indices and builds the setup
 * pose, so that Apply can go straight to the right entries. Apply and BlendTo do not check sizes:
 * the poses they get must have the bones and slots of this skeleton, as a copy of `setup` does.
 */
#include "engine/animation/skeleton/SkeletonData.h"

#include "engine/meta/Class.h"

namespace engine {
namespace {

// Reading needs a resolver, but these texts are read without assets, so every lookup gives null.
class NoAssets : public meta::Resolver {
  AssetRef<Object> FindAsset(std::string_view, const meta::Type&) override { return nullptr; }
};

template <class T>
T Read(std::string_view json) {
  NoAssets resolver;
  return meta::Source(*meta::ParseJson(json), resolver).As<T>();
}

template <class T>
size_t IndexOf(std::span<T> list, const std::string& name, std::string_view what) {
  // The first entry wins where two share a name.
  const auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.name == name; });
  if (found == list.end()) throw Error("there is no {} \"{}\"", what, name);
  return static_cast<size_t>(found - list.begin());
}

// Finds the bone or slot behind each set of keys and takes the latest end of them all as the
// duration: ends at 1.2, 0.8 and 1.5 seconds give 1.5.
void Link(const SkeletonData& data, SkeletonAnimation& animation) {
  for (auto& [name, keys] : animation.bones) {
    keys.index = IndexOf(std::span(data.bones), name, "bone");
    animation.duration =
        std::max({animation.duration, EndTime(keys.position), EndTime(keys.rotation), EndTime(keys.scale)});
  }
  for (auto& [name, keys] : animation.slots) {
    keys.index = IndexOf(std::span(data.slots), name, "slot");
    animation.duration = std::max({animation.duration, EndTime(keys.color), EndTime(keys.region)});
    // The result is dropped. The lookup is there to throw for an unknown region while loading,
    // rather than from Apply in the middle of playing.
    for (const auto& key : keys.region) data.atlas.Region(key.value);
  }
}

}  // namespace

void SkeletonPose::BlendTo(const SkeletonPose& other, float t) {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Placement2D& to = other.bones[i];
    bones[i] = {Blend(bones[i].position, to.position, t), LerpAngle(bones[i].rotation, to.rotation, t),
                Blend(bones[i].scale, to.scale, t)};
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    // Pictures cannot be mixed, so the other pose's region is taken at once, however small `t` is.
    slots[i] = {Blend(slots[i].color, other.slots[i].color, t), other.slots[i].region};
  }
}

Rect SkeletonAtlas::Region(std::string_view name) const {
  if (name.empty()) return {};
  const auto found = regions.find(name);
  if (found == regions.end()) throw Error("there is no region \"{}\"", name);
  return found->second;
}

SkeletonData SkeletonData::Parse(std::string_view skeletonJson, std::string_view atlasJson) {
  auto data = Read<SkeletonData>(skeletonJson);
  data.atlas = Read<SkeletonAtlas>(atlasJson);
  if (data.atlas.size.x < 1 || data.atlas.size.y < 1) throw Error("the atlas has no size");

  for (SkeletonBone& bone : data.bones) {
    // The setup pose grows by one with each bone, so its size is the number of bones before this
    // one. The third bone can only have the first or second as its parent, which rules out loops
    // and lets parents be worked out first.
    const auto earlier = std::span(data.bones).first(data.setup.bones.size());
    if (!bone.parent.empty()) bone.parentIndex = IndexOf(earlier, bone.parent, "earlier bone");
    // Only the placement part of the bone is copied into the pose.
    data.setup.bones.push_back(bone);
  }
  for (SkeletonSlot& slot : data.slots) {
    slot.boneIndex = IndexOf(std::span(data.bones), slot.bone, "bone");
    data.setup.slots.push_back({slot.color, data.atlas.Region(slot.region)});
  }
  // Has to come last, because Link searches the bones, the slots and the atlas.
  for (auto& entry : data.animations) Link(data, entry.second);
  return data;
}

void SkeletonData::Apply(const SkeletonAnimation& animation, float time, SkeletonPose& pose) const {
  for (const auto& [name, keys] : animation.bones) {
    const Placement2D& rest = setup.bones[keys.index];
    Placement2D& bone = pose.bones[keys.index];
    // Keys count from the setup pose and not from what `pose` holds, so applying an animation
    // again does not add up. Position and rotation are added and scale is multiplied: a rest
    // rotation of 30 with a key of 15 gives 45, a rest scale of 2 with a key of 1.5 gives 3.
    if (!keys.position.empty()) bone.position = rest.position + Sample(keys.position, time);
    if (!keys.rotation.empty()) bone.rotation = rest.rotation + Sample(keys.rotation, time);
    if (!keys.scale.empty()) bone.scale = Vector2::Scale(rest.scale, Sample(keys.scale, time));
  }
  for (const auto& [name, keys] : animation.slots) {
    SkeletonPose::Slot& slot = pose.slots[keys.index];
    // Colours replace the setup colour instead of building on it; the present one is passed along
    // for a slot without colour keys.
    slot.color = Sample(keys.color, time, slot.color);
    const auto next = KeyAfter(keys.region, time);
    // A region holds until the next key. With keys at 0.5 and 1, time 0.7 shows the first; at 0.2
    // none has come yet and the slot keeps what it shows.
    if (next != keys.region.begin()) slot.region = atlas.Region((next - 1)->value);
  }
}

void Placement2D::Describe(meta::Class<Placement2D>& c) {
  c.Field<&Placement2D::position>("position", Saved);
  c.Field<&Placement2D::rotation>("rotation", Saved);
  c.Field<&Placement2D::scale>("scale", Saved);
}

void SkeletonAtlas::Describe(meta::Class<SkeletonAtlas>& c) {
  c.Field<&SkeletonAtlas::size>("size", Saved);
  c.Field<&SkeletonAtlas::regions>("regions", Saved);
}

void SkeletonBone::Describe(meta::Class<SkeletonBone, Placement2D>& c) {
  c.Field<&SkeletonBone::name>("name", Saved);
  c.Field<&SkeletonBone::parent>("parent", Saved);
}

void SkeletonSlot::Describe(meta::Class<SkeletonSlot, Placement2D>& c) {
  c.Field<&SkeletonSlot::name>("name", Saved);
  c.Field<&SkeletonSlot::bone>("bone", Saved);
  c.Field<&SkeletonSlot::region>("region", Saved);
  c.Field<&SkeletonSlot::color>("color", Saved);
}

// `index` is not read from the text, here or for slots; Link fills it in.
void BoneKeys::Describe(meta::Class<BoneKeys>& c) {
  c.Field<&BoneKeys::position>("position", Saved);
  c.Field<&BoneKeys::rotation>("rotation", Saved);
  c.Field<&BoneKeys::scale>("scale", Saved);
}

void SlotKeys::Describe(meta::Class<SlotKeys>& c) {
  c.Field<&SlotKeys::color>("color", Saved);
  c.Field<&SlotKeys::region>("region", Saved);
}

void SkeletonAnimation::Describe(meta::Class<SkeletonAnimation>& c) {
  c.Field<&SkeletonAnimation::bones>("bones", Saved);
  c.Field<&SkeletonAnimation::slots>("slots", Saved);
}

// The atlas is absent because it comes from a text of its own, and the setup pose because Parse
// builds it.
void SkeletonData::Describe(meta::Class<SkeletonData>& c) {
  c.Field<&SkeletonData::bones>("bones", Saved);
  c.Field<&SkeletonData::slots>("slots", Saved);
  c.Field<&SkeletonData::animations>("animations", Saved);
}

}  // namespace engine
