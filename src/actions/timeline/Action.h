#pragma once

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "actions/timeline/RefParamOperator.h"
#include "actions/timeline/Track.h"
#include "core/EngineNames.h"
#include "core/math/VFactor.h"
#include "core/pools/PoolObjHandle.h"

namespace game {

class Action;
/// Defined by the layer above; timelines only pass its handles on.
class ActorRoot;

using ActionHandle = PoolObjHandle<Action>;
using ActionStopDelegate = std::function<void(ActionHandle)>;
/// The objects for an action's slots, from slot 0 on; any may be null.
using SlotObjects = std::span<const Ref<SceneObject>>;

/// One skill timeline: tracks of events that act on the objects in numbered slots. Times are milliseconds.
///
/// A template is read once from its file and never played. A running copy comes from the pool and goes back when it is
/// stopped, so whoever keeps one beyond the current call keeps an `ActionHandle`.
class alignas(kCacheLine) Action : public PooledClassObject {
 public:
  /// The slot of each template object. Slots are below `kMostSlots`, but may be negative.
  using ObjectIds = std::map<std::string, int, std::less<>>;
  using ActorLookup = PoolObjHandle<ActorRoot> (*)(SceneObject&);

  enum class PlaySpeedAffectedType { ePSAT_Anim = 1, ePSAT_Fx = 2 };

  static constexpr VFactor MinPlaySpeed{1, 30};
  static constexpr int kDefaultLength = 5000;
  static constexpr int kMostSlots = 4096;

  /// The slot through which the layer above says which actor an object is.
  static void SetActorLookup(ActorLookup lookup);

  void OnUse() override;
  void OnRelease() override;

  /// Fills a pooled action from a template, which it keeps for as long as it runs.
  void LoadAction(const std::shared_ptr<const Action>& actionResource, SlotObjects objects);

  /// A template makes its tracks; a copy takes pooled ones.
  Track* AddTrack(const meta::Type& eventType);
  Track* AddTrack(Track* track);
  /// Null outside the list.
  Track* GetTrack(int index) const { return index >= 0 && index < GetTrackCount() ? tracks[index] : nullptr; }
  int GetTrackCount() const { return static_cast<int>(tracks.size()); }
  /// Appends the tracks of exactly that event class.
  void GetTracks(const meta::Type& evtType, std::vector<Track*>& resLst) const;

  /// Outside the slots, reading gives nothing and writing does nothing.
  void AddGameObject(Ref<SceneObject> go);
  Ref<SceneObject> GetGameObject(int index) const;
  /// The slot keeps the actor it was added with.
  void SetGameObject(int index, Ref<SceneObject> obj);
  void ClearGameObject(const SceneObject* gameObject);
  /// Appends empty slots until that one exists; throws from `kMostSlots` on.
  void ExpandGameObject(int maxIdx);
  SlotObjects GetGameObjectList() const { return gameObjects; }
  PoolObjHandle<ActorRoot> GetActorHandle(int index) const;

  bool GetCondition(const Track& track) const { return track.condition; }
  int GetConditionCount() const { return GetTrackCount(); }
  void SetCondition(Track& track, bool status);
  /// Whether the listed tracks have the listed flags; a track that the action lacks does not count.
  bool Meets(const std::map<int, bool>& conditions) const;

  /// Throws for a name that is present.
  void AddTemplateObject(const std::string& objectName, int id);
  /// Adds the names that are not present.
  void CopyTemplateObject(const ObjectIds& objIds);
  const ObjectIds& TemplateObjectIds() const;
  void setTemplateObjectIds(ObjectIds ids);

  void CopyRefParams(const std::shared_ptr<const Action>& resource);
  void InheritRefParams(const Action& resource);
  void GetRefParamNames(std::vector<std::string>& names) const;

  AssociatedNames GetAssociatedActions() const;
  AssociatedNames GetAssociatedResources() const;

  /// Starts the tracks that wait neither for conditions nor for the stop.
  void ForceStart();
  /// One step of the manager's frame, scaled by the play speed.
  void UpdateLogic(int nDelta);
  /// One step of the engine's frame time, for a manager that is not in frame mode.
  void Update();
  /// Sets the clock. Past the length a top-level action stops, and a sub action stays at its end.
  void ForceUpdate(int newTime);
  /// One pass over the tracks. Does nothing when called by one of the action's own events, or while the manager has
  /// the action halfway through a frame.
  void Process(int newTime);
  /// Makes the next pass look at every track; for whoever changes a track or an event's times from outside.
  void Wake() { quietUntil_ = kAwake; }

  /// Without force, the action is marked and the manager stops it at its next drain. With force, the completion tracks
  /// run and all goes back to the pools: at once, or as soon as the action's own event that asked has returned.
  void Stop(bool bForce);

  /// Zero disables the action; any other speed enables it and is at least `MinPlaySpeed`.
  void SetPlaySpeed(VFactor speed);
  void Pause();
  /// Goes on at the speed it had when paused.
  void Play();

  /// Objects whose animations or particles follow the play speed.
  void AddTempObject(PlaySpeedAffectedType type, Ref<SceneObject> obj);
  void RemoveTempObject(PlaySpeedAffectedType type, const SceneObject* obj);
  void UpdateTempObjectSpeed();
  void UpdateTempObjectForPreview(float /*oldProgress*/, float /*newProgress*/) {}

 private:
  /// `Between` the rounds of a step, the action may be stopped at once, but not advanced.
  enum class Phase : char { Idle, Between, Processing, StopAsked, Stopping };

  static constexpr int kAwake = INT_MIN;
  static constexpr int kAsleep = INT_MAX;

  // What every step reads comes first, to share its cache lines.
  Phase phase_ = Phase::Idle;
  /// A step that ends no later than this has nothing to call, and leaves the tracks and their clocks untouched.
  int quietUntil_ = kAwake;
  /// What a pass needs to know of each track without touching it, side by side, so that a pass touches only the tracks
  /// that are due.
  struct TrackState {
    int quietUntil = kAwake;  ///< `Track::QuietUntil`
    bool inStep = false;      ///< taken into the step under way
  };
  std::vector<TrackState> trackStates_;
  /// The step under way, on the action's clock: where it began, where the clock stops, where it would have stopped
  /// without the action's length (the conditional tracks and the manager's frame go that far), its last millisecond,
  /// the latest round and the next.
  struct Step {
    int start = 0;
    int end = 0;
    int reach = 0;
    int last = 0;
    int round = 0;
    int due = 0;
    bool wasEnding = false;   ///< the action was being stopped when the step began
    bool endsAction = false;  ///< the step passed the action's length
    bool callsOnly = false;   ///< the next round closes the step and has no events
    bool joined = false;      ///< the due tracks have been taken into the step
  };

  Step step_;

 public:
  /// 0 for a top-level action, 1 for its sub actions, and so on; it outlasts the parent.
  int depth = 0;
  int time = 0;
  int deltaTime = 0;  ///< how far the clock moved in the current update
  int length = kDefaultLength;
  bool enabled = true;
  bool started = false;
  bool nextDestroy = false;  ///< a stop is on its way
  bool conditionChanged = true;
  /// Never rewinds the clock: it only keeps conditional tracks from lengthening the action.
  bool loop = false;
  /// Conflict stops pass it by.
  bool unstoppable = false;
  VFactor playSpeed = VFactor::one;
  std::vector<Track*> tracks;

  VFactor playSpeedOnPause = VFactor::zero;
  std::string name;  ///< set on templates only
  std::string actionName;
  ActionHandle parentAction;
  /// How many objects it was handed. It owns what stands in the slots after them, and destroys that when it ends.
  int refGameObjectsCount = 0;
  RefParamOperator refParams;
  std::shared_ptr<const RefParamOperator> refParamsSrc;
  /// Called once, in the forced stop.
  std::vector<ActionStopDelegate> onActionStop;

 private:
  friend class ActionManager;
  friend class Lookahead;
  friend class RunningActions;

  /// The manager's side of `UpdateLogic`, which takes all running actions through a frame together, round by round.
  /// True when the step has rounds to go.
  bool BeginUpdate(int nDelta);
  /// Runs the next round of the step; false once the step is over.
  bool Round();
  /// The millisecond of a frame of `frameMs` in which the next round falls.
  int NextRoundIn(int frameMs) const;

  struct TempObject {
    PlaySpeedAffectedType type;
    Ref<SceneObject> object;

    bool Is(PlaySpeedAffectedType wanted, const SceneObject* obj) const;
  };

  /// Sets the clock, and begins a step when there is anything to call; `RunRounds` or the manager carries it out.
  bool BeginUpdateTo(int newTime);
  bool BeginStep(int start, int end, int reach);
  void RunRounds();
  /// Takes the due tracks into the step, as late as may be, so that the first round finds them in the caches.
  void JoinDueTracks();
  /// Finds the time of the next round, no later than `next`.
  void PlanRound(int next);
  void EndStep();
  /// Takes a running track into the step.
  void Join(std::size_t index);
  /// The calls of every track at `round` and before, in track order. Closing the step adds the once-a-step calls.
  void PassRound(int round, bool closing);
  /// Takes a track into the step that was not running when it began, or has just met its conditions.
  bool JoinLate(std::size_t index, int round);
  /// The earliest action time of a call in the step.
  int EarliestDue() const;
  /// The action time in this step at which a conditional track has passed its end, or `INT_MAX`.
  static int EndOfConditional(const Track& track);
  void StopNow();
  void ApplySpeed(const TempObject& temp) const;

  std::vector<Ref<SceneObject>> gameObjects;
  std::vector<PoolObjHandle<ActorRoot>> actorHandles;
  /// As they were handed in, whatever has become of the slots.
  std::vector<Ref<SceneObject>> handedObjects_;
  /// Shared with the template until either changes it.
  std::shared_ptr<const ObjectIds> templateObjectIds;
  std::vector<TempObject> tempObjsAffectedByPlaySpeed;
  /// A template's tracks; a copy's belong to their pool.
  std::vector<std::unique_ptr<Track>> ownTracks_;
  /// Its place among the running actions, or -1.
  int listIndex_ = -1;
};

/// The names that `query` gives for any of `items`.
template <class Item, class Query>
AssociatedNames Merged(const std::vector<Item*>& items, Query query) {
  AssociatedNames merged;
  for (const Item* item : items) {
    for (const auto& entry : (item->*query)()) merged[entry.first] |= entry.second;
  }
  return merged;
}

}  // namespace game
