/*
 * Keeps the enabled listeners in the order of enabling, and the last one hears. When it is
 * disabled, the one enabled before it takes over again, wherever in the list others have left.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/base/Service.h"

namespace engine {
namespace {

struct Listeners {
  std::vector<Ref<AudioListener>> enabled;
};

}  // namespace

AudioListener* AudioListener::current() {
  const auto& enabled = Service<Listeners>().enabled;
  return enabled.empty() ? nullptr : enabled.back().get();
}

void AudioListener::OnEnable() { Service<Listeners>().enabled.emplace_back(this); }

void AudioListener::OnDisable() {
  std::erase_if(Service<Listeners>().enabled, [this](const AudioListener* listener) { return listener == this; });
}

void AudioListener::Describe(meta::Class<AudioListener, Component>& c) { c.Publish("Engine"); }

}  // namespace engine
