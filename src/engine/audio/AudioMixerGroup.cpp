/*
 * Works out a group's gain by recursion through the groups above it: a volume of 0.5 inside
 * another 0.5 gives 0.25, and a muted group silences all below it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

float AudioMixerGroup::Gain() const {
  if (mute) return 0;
  const SceneObject* parent = gameObject().parent();
  const AudioMixerGroup* above = parent ? parent->GetComponentInParent<AudioMixerGroup>(true).get() : nullptr;
  return Clamp01(volume) * (above ? above->Gain() : 1);
}

void AudioMixerGroup::Describe(meta::Class<AudioMixerGroup, Component>& c) {
  c.Publish("Engine");
  c.Field<&AudioMixerGroup::volume>("volume", Saved | Script);
  c.Field<&AudioMixerGroup::mute>("mute", Saved | Script);
}

}  // namespace engine
