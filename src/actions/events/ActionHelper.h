#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "actions/timeline/ActionManager.h"

namespace engine {
class Animator;
}

namespace game {

/// Objects by the names that an action's file gives its slots.
using NamedObjects = std::map<std::string, Ref<SceneObject>>;

/// One action that an `ActionHelper` can play. A play is refused, with null, in the frame of the last one and the next.
class ActionHelperStorage {
 public:
  std::string helperName;
  std::string actionName;
  bool playOnStart = false;
  /// The animator state, as "layer.state", in which the action plays and outside which it is stopped. May be empty.
  std::string detectStatePath;
  /// The state does not start it; only `ActionHelper::BeginAction` does.
  bool waitForEvents = false;
  bool autoPlay = true;
  bool stopConflictActions = false;
  /// The objects for the action's slots.
  std::vector<Ref<SceneObject>> targets;

  Action* PlayAction() { return PlayActionEx(targets); }
  /// With these objects in place of some of the `targets`, or in slots beyond them.
  Action* PlayAction(const NamedObjects& dictionary);
  Action* PlayActionEx(SlotObjects objects);

  void StopLastAction();
  bool IsLastActionActive();
  int GetDetectStatePathHash();

  static void Describe(meta::Class<ActionHelperStorage>& c);

 private:
  friend class ActionHelper;

  int detectStatePathHash = 0;
  ActionHandle lastAction;
  int lastActionFrame = -1;
};

/// Plays actions from scene data alone: in its first frame, while its object's animator is in a state, or when a clip
/// event calls it by name. An unknown name or index does nothing.
class ActionHelper : public ActionUser {
 public:
  std::vector<ActionHelperStorage> actionHelpers;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Makes the entries known by name, which otherwise happens in the first frame.
  void ForceStart();

  /// These two serve the entries with `waitForEvents`, on an object with an animator.
  void BeginAction(std::string_view helperName);
  void EndAction(std::string_view helperName);

  Action* PlayAction(std::string_view helperName);
  Action* PlayAction(std::string_view helperName, const NamedObjects& dictionary);
  Action* PlayAction(int index);
  /// Plays every entry with `autoPlay` once more, without keeping track of those plays.
  void Restart();

  std::vector<std::string> actionNames() const override;

  static void Describe(meta::Class<ActionHelper, ActionUser>& c);

 private:
  /// -1 for an unknown name.
  int IndexOf(std::string_view helperName) const;
  ActionHelperStorage* EntryAt(int index);
  ActionHelperStorage* EventDriven(std::string_view helperName);
  bool IsInState(int fullPathHash) const;

  Ref<engine::Animator> animator;
  std::map<std::string, int, std::less<>> actionHelperMap;
};

}  // namespace game
