/*
 * Keeps running actions in a list and indexes top-level ones by the objects handed to them. Each
 * action remembers its place in the list, so removal needs no search and leaves an empty handle
 * behind. Closing the gaps renumbers the actions that remain.
 */
#include "actions/timeline/RunningActions.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

void RunningActions::Add(Action& action) {
  action.listIndex_ = static_cast<int>(actionList.size());
  actionList.emplace_back(&action);
  ++count_;
  if (action.depth > 0) return;
  for (const Ref<SceneObject> object : action.handedObjects_) {
    if (!object) continue;
    const engine::Handle handle = object.handle();
    if (handle.slot >= objectReferenceSet.size()) objectReferenceSet.resize(handle.slot + 1);
    Users& users = objectReferenceSet[handle.slot];
    // Another handle in this slot means that the slot has a new object, so the users of the former
    // one are dropped.
    if (std::exchange(users.object, handle) != handle) users.actions.clear();
    users.actions.emplace_back(&action);
  }
}

void RunningActions::Remove(Action& action) {
  if (!Contains(action)) return;
  for (const Ref<SceneObject> object : action.handedObjects_) {
    const std::size_t slot = object.handle().slot;
    // Erases every entry of the action at once, also when it was handed the object twice.
    if (slot < objectReferenceSet.size()) std::erase(objectReferenceSet[slot].actions, ActionHandle(&action));
  }
  actionList[std::exchange(action.listIndex_, -1)].Release();
  // A list of 10 is closed up when the count falls from 6 to 5, so the cost is spread over the
  // removals before it.
  if (--count_ <= std::ssize(actionList) / 2) CloseGaps();
}

void RunningActions::CloseGaps() {
  std::erase_if(actionList, [](ActionHandle action) { return !action; });
  count_ = 0;
  for (const ActionHandle action : actionList) action->listIndex_ = count_++;
}

bool RunningActions::Contains(const Action& action) const {
  const int index = action.listIndex_;
  // Index -1 marks an action that was removed.
  return index >= 0 && index < std::ssize(actionList) && actionList[index].get() == &action;
}

void RunningActions::CopyTo(std::vector<ActionHandle>& actions) const {
  actions = actionList;
  std::erase(actions, ActionHandle());
}

std::span<const ActionHandle> RunningActions::Using(const SceneObject* object) const {
  if (object == nullptr) return {};
  const engine::Handle handle = object->handle();
  if (handle.slot >= objectReferenceSet.size() || objectReferenceSet[handle.slot].object != handle) return {};
  return objectReferenceSet[handle.slot].actions;
}

bool RunningActions::Owns(const Action& action, int slot) const {
  const SceneObject* object = action.GetGameObject(slot);
  if (object == nullptr || slot < action.refGameObjectsCount || !Using(object).empty()) return false;
  const auto holds = [object](SlotObjects objects) {
    return std::any_of(objects.begin(), objects.end(),
                       [object](Ref<SceneObject> held) { return held.get() == object; });
  };
  // Looking at the earlier slots gives an object one owning slot: if it stands in 3 and 5, slot 5
  // does not own it.
  return !holds(action.handedObjects_) && !holds(action.GetGameObjectList().first(slot));
}

}  // namespace game
