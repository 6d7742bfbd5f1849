#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/loader/AssetLoader.h"
#include "actions/timeline/ActionSet.h"
#include "actions/timeline/Lookahead.h"
#include "actions/timeline/RunningActions.h"
#include "core/singletons/MonoSingleton.h"

namespace game {

/// One entry of an action's list of objects.
struct TemplateObject {
  std::string name;
  int id = 0;
  bool isTemp = false;
};

struct ActionCommonData {
  std::vector<TemplateObject> templateObjects;
  std::vector<std::string> predefRefParamNames;
};

/// Base of the scene components that play actions, so that the manager can load those ahead.
class ActionUser : public Component {
 public:
  virtual std::vector<std::string> actionNames() const = 0;

  static void Describe(meta::Class<ActionUser, Component>& /*c*/) {}
};

/// Keeps the action templates, plays copies of them, advances those every frame and carries out their stops.
class ActionManager : public MonoSingleton<ActionManager> {
 public:
  /// Only action files that play themselves without end get this far; a play beyond is refused with an error line.
  static constexpr int kMostRunning = 50'000;
  static constexpr int kDeepestSubAction = 8;

  void Init() override { Initialize(); }
  void UnInit() override;
  void ForceStart() { Initialize(); }
  /// Sets up the loader and loads what is to be loaded ahead.
  void Initialize();
  /// Stops everything and forgets the templates.
  void ForceStop();

  AssetLoader* ResLoader() const { return resLoader; }
  void SetResLoader(const AssetRef<AssetLoader>& loader) { resLoader = loader; }

  /// The template, read on first use. Null, with a line that says why, when the file is missing or malformed;
  /// the next request then tries again.
  std::shared_ptr<Action> LoadActionResource(std::string_view actionName);
  /// Running actions keep the templates they have.
  void ReloadActionResource() { actionResourceSet.clear(); }
  void ForceReloadAction(std::string_view /*actionName*/) {}

  /// Reads the action's file again and leaves it only the template objects that are not temporary.
  Action::ObjectIds LoadTemplateObjectList(Action& action);
  /// Fills the lists from `actionCommonDataSet`, when that knows the action.
  bool GetActionTemplateObjectsAndPredefRefParams(std::string_view actionName, std::vector<TemplateObject>& objs,
                                                  std::vector<std::string>& refnames);

  /// Plays a copy, which first advances in the next `UpdateLogic`; null when the action cannot be loaded.
  /// A conflict stop ends the stoppable actions of the first of the objects that has any action.
  Action* PlayAction(std::string_view actionName, bool autoPlay, bool stopConflictAction, SlotObjects gameObjects) {
    return InternalPlayAction(actionName, autoPlay, stopConflictAction, gameObjects);
  }
  Action* InternalPlayAction(std::string_view actionName, bool autoPlay, bool stopConflictAction,
                             SlotObjects gameObjects);

  /// Plays a copy of `length` seconds that takes no part in conflicts and stays at its end until it is stopped.
  Action* PlaySubAction(Action& parentAction, std::string_view actionName, float length, SlotObjects gameObjects) {
    return InternalPlaySubAction(parentAction, actionName, length, gameObjects);
  }
  Action* InternalPlaySubAction(Action& parentAction, std::string_view actionName, float length,
                                SlotObjects gameObjects);

  bool IsActionValid(const Action* action) const { return action != nullptr && running_.Contains(*action); }
  const RunningActions& running() const { return running_; }
  /// The running actions whose template object of that name is `obj`.
  ActionSet FilterActionsByGameObject(const SceneObject* obj, std::string_view nameInAction);

  void StopAction(Action* action);
  void StopAllActions();
  /// The two halves of `Action::Stop` that are the manager's.
  void DeferReleaseAction(Action* action) { waitReleaseList.emplace_back(action); }
  void RemoveAction(Action* action);

  /// Advances the running actions by scaled milliseconds; the deferred stops are carried out before and after.
  void UpdateLogic(int nDelta);

  /// Takes the object out of the slots of the actions it was handed to, and destroys it.
  void DestroyObject(SceneObject* gameObject);

  /// These go through the loader when there is one.
  static void DestroyGameObject(SceneObject* obj);
  static Ref<SceneObject> InstantiateObject(const SceneObject& original);
  static Ref<SceneObject> InstantiateObject(const SceneObject& original, Vector3 position, Quaternion rotation);

  static void Describe(meta::Class<ActionManager, MonoSingleton>& c);

  /// When false, actions advance through `Action::Update` instead.
  bool frameMode = true;
  std::string assetLoaderClass = "AssetLoader";
  std::vector<std::string> preloadActions;
  /// Also load ahead what the scene's `ActionUser`s name.
  bool preloadActionHelpers = false;
  std::map<std::string, ActionCommonData, std::less<>> actionCommonDataSet;

  /// Scene data may set these; they have no effect.
  bool debugMode = true;
  bool isPrintLog = true;
  bool useOptimiseLoader = true;
  bool preloadResources = false;

 private:
  static AssetRef<AssetLoader> CurrentLoader();

  Action* Launch(const std::shared_ptr<Action>& resource, int depth, SlotObjects gameObjects);
  void StopConflicts(SlotObjects gameObjects);
  void Drain();
  void DestroyChildren();

  /// An action with a step under way in the current update.
  struct Stepping {
    static constexpr std::uint64_t kOrder = 0xFFFF'FFFF;
    /// The millisecond of the frame of its next round, then its place in the update.
    static std::uint64_t Key(int millisecond, std::uint64_t order) {
      return static_cast<std::uint64_t>(millisecond) << 32 | order;
    }

    std::uint64_t key = 0;
    ActionHandle action;
  };

  RunningActions running_;
  std::vector<ActionHandle> actionUpdatingList;
  std::vector<Stepping> steps_;
  std::vector<Stepping> laterRounds_;
  std::vector<ActionHandle> waitReleaseList;
  Lookahead lookahead_;
  bool updating_ = false;
  std::map<std::string, std::shared_ptr<Action>, std::less<>> actionResourceSet;
  AssetRef<AssetLoader> resLoader;
};

}  // namespace game
