#pragma once

#include <span>
#include <vector>

#include "actions/timeline/Action.h"

namespace game {

/// The running actions in the order they were played, and for each scene object the top-level ones it was handed to.
/// Once warm, adding and removing allocate nothing and do not slow down with the number of actions.
class RunningActions {
 public:
  void Add(Action& action);
  void Remove(Action& action);

  bool Contains(const Action& action) const;
  int size() const { return count_; }
  /// Replaces the content of `actions`.
  void CopyTo(std::vector<ActionHandle>& actions) const;

  /// In the order they were played, and as often as each was handed the object. Valid until the next change.
  std::span<const ActionHandle> Using(const SceneObject* object) const;

  /// Whether the object in that slot is the action's own: it was not handed to this action, nor to any running
  /// top-level one, and stands in none of the slots that were handed in.
  bool Owns(const Action& action, int slot) const;

 private:
  struct Users {
    engine::Handle object;
    std::vector<ActionHandle> actions;
  };

  void CloseGaps();

  /// A removed action leaves a gap until half of the list is gaps.
  std::vector<ActionHandle> actionList;
  int count_ = 0;
  /// By the slot of the object's handle, which is small and reused.
  std::vector<Users> objectReferenceSet;
};

}  // namespace game
