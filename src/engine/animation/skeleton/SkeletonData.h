#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Keys.h"
#include "engine/math/Rect.h"

namespace engine {

/// Where a bone or a picture lies in the plane of the bone that carries it.
struct Placement2D {
  Vector2 position;
  float rotation = 0;  ///< Degrees, anticlockwise.
  Vector2 scale{1, 1};

  static void Describe(meta::Class<Placement2D>& c);
};

/// Everything about a skeleton that its animations change.
struct SkeletonPose {
  struct Slot {
    Color color;
    /// In pixels from the top left of the atlas. An empty one shows nothing.
    Rect region;
  };

  /// Goes a share `t` of the way to another pose of the same skeleton.
  void BlendTo(const SkeletonPose& other, float t);

  std::vector<Placement2D> bones;
  std::vector<Slot> slots;
};

/// The named pictures of one texture.
struct SkeletonAtlas {
  Vector2 size{1, 1};
  std::map<std::string, Rect, std::less<>> regions;

  /// Empty for an empty name; throws for an unknown one.
  Rect Region(std::string_view name) const;

  static void Describe(meta::Class<SkeletonAtlas>& c);
};

struct SkeletonBone : Placement2D {
  std::string name;
  std::string parent;  ///< An earlier bone, or empty.
  std::optional<size_t> parentIndex;

  static void Describe(meta::Class<SkeletonBone, Placement2D>& c);
};

/// A place on a bone that shows one region, centred. Later slots cover earlier ones.
struct SkeletonSlot : Placement2D {
  std::string name;
  std::string bone;
  std::string region;
  Color color = Color::white();
  size_t boneIndex = 0;

  static void Describe(meta::Class<SkeletonSlot, Placement2D>& c);
};

/// The keys of one bone, which count from its setup pose.
struct BoneKeys {
  std::vector<Key<Vector2>> position;
  std::vector<Key<float>> rotation;
  std::vector<Key<Vector2>> scale;
  size_t index = 0;

  static void Describe(meta::Class<BoneKeys>& c);
};

struct SlotKeys {
  std::vector<Key<Color>> color;
  std::vector<Key<std::string>> region;
  size_t index = 0;

  static void Describe(meta::Class<SlotKeys>& c);
};

struct SkeletonAnimation {
  std::map<std::string, BoneKeys> bones;
  std::map<std::string, SlotKeys> slots;
  float duration = 0;

  static void Describe(meta::Class<SkeletonAnimation>& c);
};

/// A 2D skeleton as its two files describe it (see docs/content.md), in pixels of its atlas.
struct SkeletonData {
  /// Throws for a text that is not what it should be. The indices, durations and the setup pose are worked out here.
  static SkeletonData Parse(std::string_view skeletonJson, std::string_view atlasJson);

  /// Changes what the animation has keys for, and leaves the rest of the pose alone.
  void Apply(const SkeletonAnimation& animation, float time, SkeletonPose& pose) const;

  std::vector<SkeletonBone> bones;
  std::vector<SkeletonSlot> slots;
  std::map<std::string, SkeletonAnimation, std::less<>> animations;
  SkeletonAtlas atlas;
  SkeletonPose setup;

  static void Describe(meta::Class<SkeletonData>& c);
};

}  // namespace engine
