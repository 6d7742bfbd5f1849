#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/scene/FrameStep.h"

namespace engine {

/// The service that finds, in each fixed step, which colliders overlap a trigger, and announces what has changed.
class Triggers {
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;
  };
  /// By the handles of the two, the lower one first.
  using Contacts = std::map<std::pair<std::uint64_t, std::uint64_t>, Contact>;

  static Contacts FindContacts();
  void Step();

  Contacts contacts_;
  FrameStep step_{Phase::Physics, [this] { Step(); }};
};

}  // namespace engine
