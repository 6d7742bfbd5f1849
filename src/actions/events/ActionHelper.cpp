/*
 * Plays and stops actions according to saved entries, each of which keeps a handle to its last
 * play. `ActionHelper` finds an entry by index or through a map of names, and the entry asks the
 * `ActionManager` to play. Tracked plays pass through `PlayActionEx`, which limits how often they
 * may follow each other. Calls by name find nothing until `ForceStart` has filled the map, and it
 * has to run again after the entries change.
 */
#include "actions/events/ActionHelper.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Gives the binding by name one plain function, as `PlayAction` alone would be ambiguous between
// its overloads.
void PlayNamed(ActionHelper& helper, std::string_view helperName) { helper.PlayAction(helperName); }

}  // namespace

Action* ActionHelperStorage::PlayAction(const NamedObjects& dictionary) {
  const std::shared_ptr<Action> resource = ActionManager::Ins()->LoadActionResource(actionName);
  if (!resource) return nullptr;
  // A copy, so the named objects count for this play only and `targets` stays as saved.
  std::vector<Ref<SceneObject>> objects = targets;
  for (const auto& [slotName, slot] : resource->TemplateObjectIds()) {
    const auto given = dictionary.find(slotName);
    if (given == dictionary.end() || slot < 0) continue;
    // With two targets and a named slot 3 the list grows to four, and slot 2 stays empty.
    if (slot >= std::ssize(objects)) objects.resize(slot + 1);
    objects[slot] = given->second;
  }
  return PlayActionEx(objects);
}

Action* ActionHelperStorage::PlayActionEx(SlotObjects objects) {
  // After a play in frame 10, frames 10 and 11 are refused and 12 is the next to play. The initial
  // -1 refuses frame 0 only.
  if (lastActionFrame + 1 >= Time::frameCount()) return nullptr;
  // Noted before the manager is asked, so an attempt that yields no action counts too.
  lastActionFrame = Time::frameCount();
  // The handle moves on to the new play. An earlier one is not stopped here, and `StopLastAction`
  // no longer reaches it.
  lastAction = ActionManager::Ins()->InternalPlayAction(actionName, autoPlay, stopConflictActions, objects);
  return lastAction.get();
}

void ActionHelperStorage::StopLastAction() {
  if (IsLastActionActive()) lastAction->Stop(false);
  lastAction = nullptr;
}

// Asking also forgets a handle that the manager no longer holds valid. Without a manager nothing
// counts as running, which lets `OnDestroy` come through here at any time.
bool ActionHelperStorage::IsLastActionActive() {
  const ActionManager* manager = ActionManager::Existing();
  if (manager == nullptr || !manager->IsActionValid(lastAction.get())) lastAction = nullptr;
  return static_cast<bool>(lastAction);
}

int ActionHelperStorage::GetDetectStatePathHash() {
  // 0 means not yet computed. Once there is a hash, a change of `detectStatePath` goes unnoticed.
  if (detectStatePathHash == 0) detectStatePathHash = engine::Animator::StringToHash(detectStatePath);
  return detectStatePathHash;
}

void ActionHelper::OnCreate() {
  // A copy of a running object must not stop what its original plays.
  for (ActionHelperStorage& entry : actionHelpers) {
    entry.lastAction = nullptr;
    // Lets the copy play without waiting for the frame limit of its original.
    entry.lastActionFrame = -1;
  }
}

void ActionHelper::Start() {
  animator = GetComponent<engine::Animator>();
  ForceStart();
  for (ActionHelperStorage& entry : actionHelpers) {
    // Whatever was saved, every entry takes part in `Restart` from here on.
    entry.autoPlay = true;
    // The animator state is not asked here; if it does not match, the next `Update` stops the
    // action again.
    if (entry.playOnStart) entry.PlayAction();
  }
}

// While the state lasts, an action that has ended is started anew, and a play refused by the frame
// limit is tried again in a later frame. Entries with `waitForEvents` are not started here, yet
// leaving the state stops them as well.
void ActionHelper::Update() {
  for (ActionHelperStorage& entry : actionHelpers) {
    if (!animator || entry.detectStatePath.empty()) continue;
    if (!IsInState(entry.GetDetectStatePathHash())) {
      entry.StopLastAction();
    } else if (!entry.waitForEvents && !entry.IsLastActionActive()) {
      entry.PlayAction();
    }
  }
}

void ActionHelper::OnDestroy() {
  for (ActionHelperStorage& entry : actionHelpers) entry.StopLastAction();
}

void ActionHelper::ForceStart() {
  actionHelperMap.clear();
  for (int index = 0; index < std::ssize(actionHelpers); ++index) {
    // `emplace` keeps the first of equal names: "a", "b", "a" maps "a" to 0, and entry 2 can be
    // reached by index only.
    actionHelperMap.emplace(actionHelpers[index].helperName, index);
  }
}

void ActionHelper::BeginAction(std::string_view helperName) {
  ActionHelperStorage* entry = EventDriven(helperName);
  if (entry == nullptr) return;
  // A play that still runs does not hold this one back; only the frame limit does.
  if (entry->detectStatePath.empty() || IsInState(entry->GetDetectStatePathHash())) entry->PlayAction();
}

void ActionHelper::EndAction(std::string_view helperName) {
  if (ActionHelperStorage* entry = EventDriven(helperName)) entry->StopLastAction();
}

// Neither the animator state nor `waitForEvents` matters to a direct play.
Action* ActionHelper::PlayAction(std::string_view helperName) { return PlayAction(IndexOf(helperName)); }

Action* ActionHelper::PlayAction(std::string_view helperName, const NamedObjects& dictionary) {
  ActionHelperStorage* entry = EntryAt(IndexOf(helperName));
  if (entry == nullptr) return nullptr;
  entry->autoPlay = true;
  return entry->PlayAction(dictionary);
}

Action* ActionHelper::PlayAction(int index) {
  ActionHelperStorage* entry = EntryAt(index);
  if (entry == nullptr) return nullptr;
  entry->autoPlay = true;
  return entry->PlayAction();
}

void ActionHelper::Restart() {
  for (const ActionHelperStorage& entry : actionHelpers) {
    if (!entry.autoPlay) continue;
    // Goes past `PlayActionEx`, so the frame limit does not apply, and neither `StopLastAction`
    // nor `OnDestroy` ends these plays.
    ActionManager::Ins()->InternalPlayAction(entry.actionName, true, entry.stopConflictActions, entry.targets);
  }
}

std::vector<std::string> ActionHelper::actionNames() const {
  std::vector<std::string> names;
  names.reserve(actionHelpers.size());
  for (const ActionHelperStorage& entry : actionHelpers) names.push_back(entry.actionName);
  return names;
}

int ActionHelper::IndexOf(std::string_view helperName) const {
  const auto found = actionHelperMap.find(helperName);
  return found != actionHelperMap.end() ? found->second : -1;
}

// Turns the -1 of `IndexOf` into null, so callers need one check only. The pointer leads into the
// vector and lasts no longer than its present storage.
ActionHelperStorage* ActionHelper::EntryAt(int index) {
  return index >= 0 && index < std::ssize(actionHelpers) ? &actionHelpers[index] : nullptr;
}

ActionHelperStorage* ActionHelper::EventDriven(std::string_view helperName) {
  ActionHelperStorage* entry = EntryAt(IndexOf(helperName));
  // The animator is tested here because `IsInState` uses it unchecked.
  return animator && entry != nullptr && entry->waitForEvents ? entry : nullptr;
}

bool ActionHelper::IsInState(int fullPathHash) const {
  for (int layer = 0; layer < animator->layerCount(); ++layer) {
    if (animator->GetCurrentStateInfo(layer).fullPathHash == fullPathHash) return true;
    // During a transition both states count, so an action starts when the blend into its state
    // begins and is stopped only once the blend out of it is over.
    if (animator->IsInTransition(layer) && animator->GetNextStateInfo(layer).fullPathHash == fullPathHash) return true;
  }
  return false;
}

// The hash, the handle and the frame belong to one run and are not described.
void ActionHelperStorage::Describe(meta::Class<ActionHelperStorage>& c) {
  using S = ActionHelperStorage;
  c.InNamespace("ZUB");
  c.Field<&S::helperName>("helperName", Saved);
  c.Field<&S::actionName>("actionName", Saved);
  c.Field<&S::playOnStart>("playOnStart", Saved);
  c.Field<&S::detectStatePath>("detectStatePath", Saved);
  c.Field<&S::waitForEvents>("waitForEvents", Saved);
  c.Field<&S::autoPlay>("autoPlay", Saved);
  c.Field<&S::stopConflictActions>("stopConflictActions", Saved);
  c.Field<&S::targets>("targets", Saved);
}

void ActionHelper::Describe(meta::Class<ActionHelper, ActionUser>& c) {
  c.InNamespace("ZUB");
  c.Field<&ActionHelper::actionHelpers>("actionHelpers", Saved);
  c.Method<&ActionHelper::ForceStart>("ForceStart", ByName);
  c.Method<&ActionHelper::BeginAction>("BeginAction", ByName);
  c.Method<&ActionHelper::EndAction>("EndAction", ByName);
  c.Method<&PlayNamed>("PlayAction", ByName);
  c.Method<&ActionHelper::Restart>("Restart", ByName);
}

}  // namespace game
