/*
 * Holds the state of a timeline apart from its stepping: tracks, object slots, conditions,
 * template object names and reference parameters. `LoadAction` fills a pooled copy from a shared
 * template by cloning the tracks and adding the handed objects, and `OnRelease` undoes that for
 * the next user. Three pairs must stay in step: `tracks` with `trackStates_`, `gameObjects` with
 * `actorHandles`, and each track's index with its place in the list.
 */
#include "actions/timeline/Action.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {
namespace {

struct Actors {
  Action::ActorLookup lookup = nullptr;
};

// An index outside the list gives a default value, so callers can pass a slot number from a file
// unchecked.
template <class T>
T ItemAt(const std::vector<T>& items, int index) {
  return index >= 0 && index < std::ssize(items) ? items[index] : T();
}

}  // namespace

void Action::SetActorLookup(ActorLookup lookup) { engine::Service<Actors>().lookup = lookup; }

void Action::OnUse() { refParams.owner = this; }

void Action::OnRelease() {
  // The tracks go back to their pool before the list is cleared, as the list holds the pointers
  // needed for that.
  for (Track* track : tracks) track->Release();
  tracks.clear();
  trackStates_.clear();
  time = deltaTime = depth = 0;
  length = kDefaultLength;
  enabled = conditionChanged = true;
  started = nextDestroy = loop = unstoppable = false;
  playSpeed = VFactor::one;
  playSpeedOnPause = VFactor::zero;
  name.clear();
  actionName.clear();
  parentAction.Release();
  refGameObjectsCount = -1;
  refParams.Reset();
  refParamsSrc = nullptr;
  onActionStop.clear();
  phase_ = Phase::Idle;
  // Without this, a reused action could keep the quiet time of its last run and skip its first
  // passes.
  Wake();
  gameObjects.clear();
  actorHandles.clear();
  handedObjects_.clear();
  templateObjectIds = nullptr;
  tempObjsAffectedByPlaySpeed.clear();
}

void Action::LoadAction(const std::shared_ptr<const Action>& actionResource, SlotObjects objects) {
  length = actionResource->length;
  loop = actionResource->loop;
  time = 0;
  actionName = actionResource->actionName;
  templateObjectIds = actionResource->templateObjectIds;
  for (const Track* track : actionResource->tracks) AddTrack(track->Clone());
  for (const Ref<SceneObject> object : objects) AddGameObject(object);
  // Copied before any further slot is added, so it holds just the handed objects.
  handedObjects_ = gameObjects;
  refGameObjectsCount = static_cast<int>(objects.size());
  CopyRefParams(actionResource);
}

Track* Action::AddTrack(const meta::Type& eventType) {
  return AddTrack(ownTracks_.emplace_back(std::make_unique<Track>(*this, eventType)).get());
}

Track* Action::AddTrack(Track* track) {
  track->action = this;
  // Taken before the append below, so the index is the track's place in `tracks`: the third track
  // gets 2.
  track->trackIndex = GetTrackCount();
  track->condition = false;
  trackStates_.emplace_back();
  Wake();
  return tracks.emplace_back(track);
}

void Action::GetTracks(const meta::Type& evtType, std::vector<Track*>& resLst) const {
  for (Track* track : tracks) {
    if (track->eventType == &evtType) resLst.push_back(track);
  }
}

void Action::AddGameObject(Ref<SceneObject> go) {
  const ActorLookup lookup = engine::Service<Actors>().lookup;
  // A handle is added even for a null object, or the later slots of the two lists would no longer
  // match.
  actorHandles.push_back(go && lookup != nullptr ? lookup(*go) : nullptr);
  gameObjects.push_back(go);
}

Ref<SceneObject> Action::GetGameObject(int index) const { return ItemAt(gameObjects, index); }
PoolObjHandle<ActorRoot> Action::GetActorHandle(int index) const { return ItemAt(actorHandles, index); }

void Action::SetGameObject(int index, Ref<SceneObject> obj) {
  if (index >= 0 && index < std::ssize(gameObjects)) gameObjects[index] = obj;
}

void Action::ClearGameObject(const SceneObject* gameObject) {
  for (Ref<SceneObject>& slot : gameObjects) {
    // The slot is emptied, not removed, because events find their objects by slot number.
    if (slot.get() == gameObject) slot = nullptr;
  }
}

void Action::ExpandGameObject(int maxIdx) {
  if (maxIdx >= kMostSlots) throw engine::Error("The action \"{}\" asks for the slot {}", actionName, maxIdx);
  while (std::ssize(gameObjects) <= maxIdx) AddGameObject(nullptr);
}

void Action::SetCondition(Track& track, bool status) {
  if (std::exchange(track.condition, status) != status) conditionChanged = true;
}

bool Action::Meets(const std::map<int, bool>& conditions) const {
  return std::all_of(conditions.begin(), conditions.end(), [this](const auto& wanted) {
    const Track* track = GetTrack(wanted.first);
    // A missing track counts as met: with three tracks, a condition on track 7 holds whatever its
    // flag. No conditions at all also hold.
    return track == nullptr || track->condition == wanted.second;
  });
}

void Action::AddTemplateObject(const std::string& objectName, int id) {
  if (TemplateObjectIds().contains(objectName)) throw engine::Error("the object \"{}\" is listed twice", objectName);
  CopyTemplateObject({{objectName, id}});
}

void Action::CopyTemplateObject(const ObjectIds& objIds) {
  // Works on a copy, because the current map may be shared with the template and with other
  // running copies. `insert` keeps present names: adding {a: 3, b: 1} to {a: 0} gives {a: 0, b:
  // 1}.
  ObjectIds ids = TemplateObjectIds();
  ids.insert(objIds.begin(), objIds.end());
  setTemplateObjectIds(std::move(ids));
}

const Action::ObjectIds& Action::TemplateObjectIds() const {
  static const ObjectIds kNone;
  return templateObjectIds ? *templateObjectIds : kNone;
}

void Action::setTemplateObjectIds(ObjectIds ids) { templateObjectIds = std::make_shared<ObjectIds>(std::move(ids)); }

void Action::CopyRefParams(const std::shared_ptr<const Action>& resource) {
  // This pointer shares ownership of the whole template while pointing at its parameters, so the
  // template outlives its removal from any cache for as long as the action runs.
  refParamsSrc = {resource, &resource->refParams};
  refParams.ClearParams();
  InheritRefParams(*resource);
}

void Action::InheritRefParams(const Action& resource) {
  for (const auto& entry : resource.refParams.refParamList()) refParams.SetOrAddRefParam(entry.name, entry.value);
}

void Action::GetRefParamNames(std::vector<std::string>& names) const {
  for (const auto& entry : refParams.refParamList()) names.push_back(entry.name);
}

AssociatedNames Action::GetAssociatedActions() const { return Merged(tracks, &Track::GetAssociatedActions); }
AssociatedNames Action::GetAssociatedResources() const { return Merged(tracks, &Track::GetAssociatedResources); }

}  // namespace game
