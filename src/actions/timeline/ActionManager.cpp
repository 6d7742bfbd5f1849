/*
 * Plays actions and takes the running ones through each frame. A play call gets the template from
 * the cache or the loader, and `Launch` fills a pooled copy from it and lists it as running.
 * `UpdateLogic` then interleaves the rounds of the listed actions by time. Deferred stops wait in
 * `waitReleaseList` until `Drain` forces them, and `RemoveAction` destroys what an action owns and
 * gives it back to its pool. Since events can stop actions in the middle of a loop, the loops here
 * go over copied lists of handles and check each handle before use.
 */
#include "actions/timeline/ActionManager.h"

#include <algorithm>

#include "actions/loader/ActionFile.h"
#include "actions/timeline/ZubLogger.h"
#include "core/log/DebugLog.h"
#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

// An unknown class, one that cannot be created and one that is not a loader all give the plain
// `AssetLoader`. The `IsA` test is also what makes the cast below valid.
AssetRef<AssetLoader> MakeLoader(std::string_view className) {
  const meta::Type* type = meta::FindType(className);
  if (type == nullptr || type->create == nullptr || !type->IsA(meta::TypeOf<AssetLoader>())) {
    return engine::Make<AssetLoader>();
  }
  return static_cast<AssetLoader*>(engine::Share(type->create()).get());
}

std::string NotFound(std::string_view actionName) {
  return Format("Playing \"{0}\" failed. Asset not found!", actionName);
}

}  // namespace

void ActionManager::Initialize() {
  DestroyChildren();
  // A loader that is already set stays, also after `UnInit`, so `assetLoaderClass` counts only
  // while there is none.
  if (!resLoader) resLoader = MakeLoader(assetLoaderClass);
  const AssetRef<AssetLoader> loader = resLoader;
  loader->Init();
  // Set here as well as in the loader's default, because a repeated `Initialize` meets a loader
  // whose flag is already false.
  loader->preloading = true;
  for (const std::string& name : preloadActions) LoadActionResource(name);
  if (preloadActionHelpers) {
    for (const auto& user : SceneObject::FindAllOfType<ActionUser>()) {
      for (const std::string& name : user->actionNames()) LoadActionResource(name);
    }
  }
  loader->preloading = false;
}

void ActionManager::UnInit() {
  if (resLoader) resLoader->Destroy();
}

void ActionManager::ForceStop() {
  if (!HasInstance()) return;
  // Comes before the children are destroyed, because a forced stop still runs completion tracks.
  StopAllActions();
  ReloadActionResource();
  DestroyChildren();
}

void ActionManager::DestroyChildren() {
  // Goes backwards so that the indices still to come stay valid when a destroyed child leaves the
  // list.
  for (int index = transform().childCount() - 1; index >= 0; --index) {
    DestroyGameObject(&transform().GetChild(index).gameObject());
  }
}

std::shared_ptr<Action> ActionManager::LoadActionResource(std::string_view actionName) {
  // Only a null view is refused here; an empty name goes on to the loader.
  if (actionName.data() == nullptr) {
    DebugLog::PopError("can't load action with name = null");
    return nullptr;
  }
  if (const auto cached = actionResourceSet.find(actionName); cached != actionResourceSet.end()) return cached->second;

  const std::string name(actionName);
  const std::optional<CBinaryObject> file = CurrentLoader()->LoadZub(name);
  if (!file) return nullptr;
  try {
    // The right side of an assignment is evaluated first, so a throwing `Read` leaves no null
    // entry in the cache, and the next call tries the file again.
    return actionResourceSet[name] = ActionFile::Read(name, file->m_data);
  } catch (const ActionFile::NotXml& error) {
    DebugLog::PopError("Load xml Exception for action name = {0}, exception = {1}", name, error);
  } catch (const std::exception& error) {
    ZubLogger::LogError(Format("Loading \"{0}\" failed: {1}", name, error));
  }
  return nullptr;
}

// Reads the file anew, past the template cache, and replaces the action's own ids with those of
// the lasting objects. When the file lists no objects the action keeps the ids it has; when there
// is no file the result is empty and the action is left alone.
Action::ObjectIds ActionManager::LoadTemplateObjectList(Action& action) {
  const std::optional<CBinaryObject> file = CurrentLoader()->LoadZub(action.actionName);
  if (!file) return {};
  if (auto lasting = ActionFile::ReadLastingObjects(file->m_data)) action.setTemplateObjectIds(std::move(*lasting));
  return action.TemplateObjectIds();
}

bool ActionManager::GetActionTemplateObjectsAndPredefRefParams(std::string_view actionName,
                                                               std::vector<TemplateObject>& objs,
                                                               std::vector<std::string>& refnames) {
  // False is only for a null name. When there is no data for the name, both lists stay as the
  // caller passed them.
  if (actionName.data() == nullptr) return false;
  if (!actionCommonDataSet.contains(actionName)) LoadActionResource(actionName);
  if (const auto data = actionCommonDataSet.find(actionName); data != actionCommonDataSet.end()) {
    objs = data->second.templateObjects;
    refnames = data->second.predefRefParamNames;
  }
  return true;
}

Action* ActionManager::InternalPlayAction(std::string_view actionName, bool autoPlay, bool stopConflictAction,
                                          SlotObjects gameObjects) {
  // Done before the launch, so the new action is not yet among the users of its objects and does
  // not mark itself.
  if (stopConflictAction) StopConflicts(gameObjects);
  const std::shared_ptr<Action> resource = LoadActionResource(actionName);
  if (!resource) {
    ZubLogger::LogError(NotFound(actionName));
    return nullptr;
  }
  Action* action = Launch(resource, 0, gameObjects);
  // Without `autoPlay` the action is still launched and listed, and waits disabled until it is
  // enabled.
  if (action != nullptr) action->enabled = autoPlay;
  return action;
}

Action* ActionManager::InternalPlaySubAction(Action& parentAction, std::string_view actionName, float length,
                                             SlotObjects gameObjects) {
  const std::shared_ptr<Action> resource = LoadActionResource(actionName);
  if (!resource) {
    engine::Log::Write(engine::LogKind::Error, NotFound(actionName));
    return nullptr;
  }
  Action* action = Launch(resource, parentAction.depth + 1, gameObjects);
  if (action == nullptr) return nullptr;
  action->loop = false;
  action->parentAction = &parentAction;
  // The caller's length replaces the template's and is in seconds: 1.5 becomes 1500.
  action->length = ToThousandths(length);
  return action;
}

Action* ActionManager::Launch(const std::shared_ptr<Action>& resource, int depth, SlotObjects gameObjects) {
  // Tested before the pool is asked, so a refusal has nothing to give back. A depth of exactly
  // `kDeepestSubAction` still plays, while a list of exactly `kMostRunning` takes no more.
  if (depth > kDeepestSubAction || running_.size() >= kMostRunning) {
    ZubLogger::LogError(Format("Playing \"{0}\" failed. Too many actions!", resource->actionName));
    return nullptr;
  }
  Action* action = ClassObjPool<Action>::Get();
  action->depth = depth;
  // Fills the slots before `Add`, so the action is listed with its objects in place.
  action->LoadAction(resource, gameObjects);
  running_.Add(*action);
  return action;
}

// Only the first object that has users counts. If the first of three is unused and the second is
// used by two actions, those two are marked and the third is not looked at, even when both are
// unstoppable.
void ActionManager::StopConflicts(SlotObjects gameObjects) {
  for (const Ref<SceneObject> object : gameObjects) {
    const auto users = running_.Using(object);
    // A deferred stop calls nothing, so the list holds still.
    for (const ActionHandle user : users) {
      if (user && !user->unstoppable) user->Stop(false);
    }
    if (!users.empty()) return;
  }
}

ActionSet ActionManager::FilterActionsByGameObject(const SceneObject* obj, std::string_view nameInAction) {
  std::vector<ActionHandle> actions;
  running_.CopyTo(actions);
  ActionSet found;
  for (const ActionHandle action : actions) {
    if (!action) continue;
    // This also changes the ids of each action it looks at, and reads one file per action.
    const Action::ObjectIds ids = LoadTemplateObjectList(*action);
    const auto id = ids.find(nameInAction);
    if (id != ids.end() && action->GetGameObject(id->second).get() == obj) found.actionSet.insert(action);
  }
  return found;
}

void ActionManager::StopAction(Action* action) {
  if (action != nullptr) action->Stop(true);
}

void ActionManager::StopAllActions() {
  // A forced stop takes actions off the running list, and may end others or start new ones. The
  // copy keeps the loop steady; actions started meanwhile are not in it.
  std::vector<ActionHandle> actions;
  running_.CopyTo(actions);
  for (const ActionHandle action : actions) StopAction(action.get());
}

void ActionManager::RemoveAction(Action* action) {
  if (action == nullptr) return;
  // The owned objects go first, while the slots still name them; `Release` leads to `OnRelease`,
  // which clears the slots.
  for (int slot = 0; slot < std::ssize(action->GetGameObjectList()); ++slot) {
    if (running_.Owns(*action, slot)) engine::Guarded([&] { DestroyGameObject(action->GetGameObject(slot)); });
  }
  running_.Remove(*action);
  action->Release();
}

void ActionManager::UpdateLogic(int nDelta) {
  // `frameMode` is tested first, so the flag is not left set outside frame mode. A call from
  // within an event returns here and leaves the flag to the outer call.
  if (!frameMode || std::exchange(updating_, true)) return;
  // Actions marked since the last frame end here and take no step in this one. Those that the
  // stops start are in the copy below and do; those started later in the frame wait for the next.
  Drain();
  running_.CopyTo(actionUpdatingList);
  steps_.clear();
  for (std::span<const ActionHandle> rest = actionUpdatingList; !rest.empty();) {
    const auto batch = rest.first(std::min(Lookahead::kBatch, rest.size()));
    rest = rest.subspan(batch.size());
    lookahead_.Fetch(batch, nDelta);
    // Each step is begun before any round runs. The number of steps so far goes into the key, so
    // equal milliseconds keep the order of the running list.
    for (const ActionHandle action : batch) {
      if (action && !action->nextDestroy && action->BeginUpdate(nDelta))
        steps_.push_back({Stepping::Key(action->NextRoundIn(nDelta), steps_.size()), action});
    }
  }

  // The actions go through the frame together, as frames of a millisecond would take them: a round that falls in an
  // earlier millisecond comes first, and of two in the same one that of the action played first. So a stop of another
  // action ends exactly what that one has after it. Most actions have all of a frame's rounds in one millisecond, so
  // those are sorted once, and only the others wait in a heap for their later rounds.
  const auto before = [](const Stepping& a, const Stepping& b) { return a.key < b.key; };
  // The standard heap puts the greatest element in front, so the reversed comparison puts the
  // earliest round there.
  const auto later = [](const Stepping& a, const Stepping& b) { return a.key > b.key; };
  std::sort(steps_.begin(), steps_.end(), before);
  laterRounds_.clear();
  // Refilled in sorted order, so that the fetches run ahead in the order in which the rounds will
  // be called.
  actionUpdatingList.clear();
  for (const Stepping& step : steps_) actionUpdatingList.push_back(step.action);
  const auto fetch = [this](std::size_t from) {
    if (from >= actionUpdatingList.size()) return;
    // Their clocks have moved already.
    lookahead_.Fetch(std::span(actionUpdatingList)
                         .subspan(from)
                         .first(std::min(Lookahead::kBatch, actionUpdatingList.size() - from)),
                     0);
  };
  fetch(0);
  const auto upcoming = [&](std::size_t sorted) {
    // With the sorted steps used up, the greatest key stands in, and a waiting round comes first.
    const std::uint64_t first = sorted < steps_.size() ? steps_[sorted].key : UINT64_MAX;
    return laterRounds_.empty() ? first : std::min(first, laterRounds_.front().key);
  };
  // Merges the sorted first rounds with the heap of later ones. Say the first action has a round
  // at 12 ms and the second at 5 and 12. The second runs at 5, its new key is behind the first's,
  // and it goes to the heap; then the first runs at 12, and the second comes out of the heap for
  // its 12.
  for (std::size_t sorted = 0; sorted < steps_.size() || !laterRounds_.empty();) {
    Stepping next;
    if (sorted < steps_.size() && steps_[sorted].key == upcoming(sorted)) {
      // Stays one batch ahead: with a batch of 8, step 0 fetches steps 8 to 15, as the call above
      // the loop has fetched 0 to 7.
      if (sorted % Lookahead::kBatch == 0) fetch(sorted + Lookahead::kBatch);
      next = steps_[sorted++];
    } else {
      // The heap cannot be empty here: either the sorted steps are used up and the loop condition
      // vouches for it, or its front has the smaller key.
      std::pop_heap(laterRounds_.begin(), laterRounds_.end(), later);
      next = laterRounds_.back();
      laterRounds_.pop_back();
    }
    // An action goes on at once while no other comes before it, and so stays in the caches.
    while (next.action && next.action->Round()) {
      // Only the millisecond changes. The order bits stay, so the action keeps its place among
      // rounds of the same millisecond.
      next.key = Stepping::Key(next.action->NextRoundIn(nDelta), next.key & Stepping::kOrder);
      if (next.key < upcoming(sorted)) continue;
      laterRounds_.push_back(next);
      std::push_heap(laterRounds_.begin(), laterRounds_.end(), later);
      break;
    }
  }
  // Ends what this frame's events have marked. The flag is cleared only afterwards, so completion
  // tracks cannot start a nested frame either.
  Drain();
  updating_ = false;
}

void ActionManager::Drain() {
  // By index, because a stop may queue others. Actions that keep playing and stopping each other go on next time.
  int done = 0;
  // The size is read anew each time, so stops queued by these stops are taken too, up to the
  // limit. Were `kMostRunning` 100, a queue of 250 would leave 50, which the erase moves to the
  // front for the next drain.
  for (; done < std::ssize(waitReleaseList) && done < 2 * kMostRunning; ++done) StopAction(waitReleaseList[done].get());
  waitReleaseList.erase(waitReleaseList.begin(), waitReleaseList.begin() + done);
}

void ActionManager::DestroyObject(SceneObject* gameObject) {
  // The slots are emptied before the object is destroyed, so that its users read null from them
  // afterwards.
  for (const ActionHandle user : running_.Using(gameObject)) {
    if (user) user->ClearGameObject(gameObject);
  }
  DestroyGameObject(gameObject);
}

AssetRef<AssetLoader> ActionManager::CurrentLoader() {
  const ActionManager* manager = Existing();
  // Without a manager or its loader, each call makes a plain loader, whose `LoadZub` opens the
  // bundle by itself.
  return manager != nullptr && manager->resLoader ? manager->resLoader : engine::Make<AssetLoader>();
}

void ActionManager::DestroyGameObject(SceneObject* obj) {
  if (obj != nullptr) CurrentLoader()->DestroyObject(*obj);
}

Ref<SceneObject> ActionManager::InstantiateObject(const SceneObject& original) {
  return CurrentLoader()->Instantiate(original);
}

Ref<SceneObject> ActionManager::InstantiateObject(const SceneObject& original, Vector3 position, Quaternion rotation) {
  return CurrentLoader()->Instantiate(original, position, rotation);
}

void ActionManager::Describe(meta::Class<ActionManager, MonoSingleton>& c) {
  c.InNamespace("ZUB");
  c.Field<&ActionManager::debugMode>("debugMode", Saved);
  c.Field<&ActionManager::frameMode>("frameMode", Saved);
  c.Field<&ActionManager::isPrintLog>("isPrintLog", Saved);
  c.Field<&ActionManager::assetLoaderClass>("assetLoaderClass", Saved);
  c.Field<&ActionManager::useOptimiseLoader>("useOptimiseLoader", Saved);
  c.Field<&ActionManager::preloadActions>("preloadActions", Saved);
  c.Field<&ActionManager::preloadActionHelpers>("preloadActionHelpers", Saved);
  c.Field<&ActionManager::preloadResources>("preloadResources", Saved);
}

}  // namespace game
