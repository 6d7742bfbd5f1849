/*
 * Finds scene objects by name or by their place under a parent and stores them in an action's
 * slots. The duration events write the slot in Enter and clear it in Leave, while the tick event
 * writes it when it fires and has no step that clears it. Both sub-object events choose their
 * object through SubObjectOf. FindSubObject is a separate search that touches no slot.
 */
#include "actions/events/SlotEvents.h"

#include "actions/timeline/Action.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

// Tests the object before its children, so a parent that bears the name itself wins over its
// descendants. An inactive object hides its whole tree from the search.
SceneObject* FirstActiveNamed(SceneObject& object, std::string_view name) {
  if (!object.activeInHierarchy()) return nullptr;
  if (object.name == name) return &object;
  for (SceneObject* child : object.children()) {
    if (SceneObject* found = FirstActiveNamed(*child, name)) return found;
  }
  return nullptr;
}

SceneObject* SubObjectOf(SceneObject& parent, bool byName, std::string_view name) {
  if (byName) return FirstActiveNamed(parent, name);
  // The first child is taken even when it is inactive; only the search by name passes over
  // inactive objects.
  return parent.children().empty() ? nullptr : parent.children().front();
}

}  // namespace

void FindGameObjectDuration::Enter(Action& action, Track& /*track*/) {
  action.ExpandGameObject(targetId);
  // An empty name stores a null reference without searching the scene.
  action.SetGameObject(targetId, objectName.empty() ? Ref<SceneObject>() : SceneObject::Find(objectName));
}

void FindGameObjectDuration::Leave(Action& action, Track& /*track*/) { action.SetGameObject(targetId, nullptr); }

void GetSubObjectDuration::Enter(Action& action, Track& /*track*/) {
  SceneObject* parent = action.GetGameObject(parentId);
  if (parent == nullptr) return;
  action.ExpandGameObject(targetId);
  if (!action.GetGameObject(targetId)) action.SetGameObject(targetId, SubObjectOf(*parent, isGetByName, subObjectName));
}

void GetSubObjectDuration::Leave(Action& action, Track& /*track*/) { action.SetGameObject(targetId, nullptr); }

void GetSubObjectTick::Process(Action& action, Track& /*track*/) {
  SceneObject* parent = action.GetGameObject(parentId);
  if (parent == nullptr) return;
  // A search that finds nothing leaves the slot's earlier object in place.
  if (SceneObject* found = SubObjectOf(*parent, isGetByName, subObjectName)) action.SetGameObject(targetId, found);
}

Ref<SceneObject> SubObject::FindSubObject(const SceneObject& targetObject, std::string_view subObjectNamePath) {
  const Ref<SceneObject> direct = targetObject.FindChild(subObjectNamePath);
  if (direct || subObjectNamePath.find('/') != std::string_view::npos) return direct;
  // Each child's tree is exhausted before the next child is tried. With children A and B, "Hand"
  // directly under the target comes first, but A/Arm/Hand is found before B/Hand.
  for (const SceneObject* child : targetObject.children()) {
    if (const Ref<SceneObject> found = FindSubObject(*child, subObjectNamePath)) return found;
  }
  return nullptr;
}

void FindGameObjectDuration::Describe(meta::Class<FindGameObjectDuration, DurationEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&FindGameObjectDuration::targetId>("targetId", Saved).With(ObjectTemplate{true, {}});
  c.Field<&FindGameObjectDuration::objectName>("objectName", Saved);
}

void GetSubObjectDuration::Describe(meta::Class<GetSubObjectDuration, DurationEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&GetSubObjectDuration::parentId>("parentId", Saved).With(ObjectTemplate{});
  c.Field<&GetSubObjectDuration::targetId>("targetId", Saved).With(ObjectTemplate{true, {}});
  c.Field<&GetSubObjectDuration::isGetByName>("isGetByName", Saved);
  c.Field<&GetSubObjectDuration::subObjectName>("subObjectName", Saved);
}

void GetSubObjectTick::Describe(meta::Class<GetSubObjectTick, TickEvent>& c) {
  DescribeEvent(c);
  c.Field<&GetSubObjectTick::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&GetSubObjectTick::parentId>("parentId", Saved).With(ObjectTemplate{});
  c.Field<&GetSubObjectTick::isGetByName>("isGetByName", Saved);
  c.Field<&GetSubObjectTick::subObjectName>("subObjectName", Saved);
}

}  // namespace game
