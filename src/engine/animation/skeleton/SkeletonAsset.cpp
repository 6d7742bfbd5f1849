/*
 * Registers the fields of a 2D skeleton asset and of its mixes under the names they are saved by,
 * so changing one of these strings changes what saved assets must contain.
 */
#include "engine/animation/skeleton/SkeletonAsset.h"

#include "engine/meta/Class.h"

namespace engine {

void SkeletonMix::Describe(meta::Class<SkeletonMix>& c) {
  c.Field<&SkeletonMix::from>("from", Saved);
  c.Field<&SkeletonMix::to>("to", Saved);
  c.Field<&SkeletonMix::duration>("duration", Saved);
}

void SkeletonAsset::Describe(meta::Class<SkeletonAsset>& c) {
  c.Field<&SkeletonAsset::skeleton>("skeleton", Saved);
  c.Field<&SkeletonAsset::atlas>("atlas", Saved);
  c.Field<&SkeletonAsset::material>("material", Saved);
  c.Field<&SkeletonAsset::scale>("scale", Saved);
  c.Field<&SkeletonAsset::defaultMix>("defaultMix", Saved);
  c.Field<&SkeletonAsset::mixes>("mixes", Saved);
}

}  // namespace engine
