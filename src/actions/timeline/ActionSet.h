#pragma once

#include <unordered_set>

#include "actions/timeline/Action.h"

namespace game {

/// A set of running actions.
struct ActionSet {
  std::unordered_set<ActionHandle> actionSet;

  /// Those of `all` that are not in `exclusion`.
  static ActionSet InvertSet(ActionSet all, const ActionSet& exclusion) {
    for (const ActionHandle action : exclusion.actionSet) all.actionSet.erase(action);
    return all;
  }

  static ActionSet AndSet(const ActionSet& src1, const ActionSet& src2) {
    return InvertSet(src1, InvertSet(src1, src2));
  }

  static ActionSet OrSet(ActionSet src1, const ActionSet& src2) {
    src1.actionSet.insert(src2.actionSet.begin(), src2.actionSet.end());
    return src1;
  }
};

}  // namespace game
