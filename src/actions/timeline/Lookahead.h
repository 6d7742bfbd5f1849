#pragma once

#include <span>
#include <vector>

#include "actions/timeline/Action.h"

namespace game {

/// Brings into the caches what a step of some actions is about to touch. It changes nothing but the time taken.
///
/// From an action to its due event lie four pointers, and with thousands running each leads to main memory. Following
/// one pointer for all of the actions before the next lets those waits overlap.
class Lookahead {
 public:
  /// So many actions' worth fits the fastest cache.
  static constexpr std::size_t kBatch = 64;

  void Fetch(std::span<const ActionHandle> actions, int nDelta);

 private:
  std::vector<const Action*> dueActions_;
  std::vector<const Track*> dueTracks_;
};

}  // namespace game
