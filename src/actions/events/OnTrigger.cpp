/*
 * Keeps the set of objects in contact with a trigger and lets a timeline condition query it by
 * class and method name. Physics callbacks add and remove contacts; Check finds the component on
 * the slot's object, runs the query that its class registered in Describe and filters the answer
 * by tag. Another component class can serve as the source if it carries such a table of its own.
 */
#include "actions/events/OnTrigger.h"

#include <algorithm>

#include "actions/timeline/Action.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Contacts are told apart by object, not by collider, so a second collider of a known object adds
// nothing and the first time stays.
void TriggerHelper::OnTriggerEnter(engine::Collider& other) {
  const auto known = [&other](const Contact& contact) { return contact.object.get() == &other.gameObject(); };
  if (std::any_of(collisionSet.begin(), collisionSet.end(), known)) return;
  // A destroyed object leaves unannounced, and nobody may ever ask for the set.
  std::erase_if(collisionSet, [](const Contact& contact) { return !contact.object; });
  collisionSet.push_back({other.gameObject(), Time::realtimeSinceStartup()});
}

void TriggerHelper::OnTriggerExit(engine::Collider& other) {
  std::erase_if(collisionSet, [&other](const Contact& contact) { return contact.object.get() == &other.gameObject(); });
}

std::vector<Ref<SceneObject>> TriggerHelper::GetCollisionSet() {
  // This drop is lasting: an object whose collider is switched on again is listed only after it
  // enters anew.
  std::erase_if(collisionSet, [](const Contact& contact) {
    const auto* collider = contact.object ? contact.object->FindComponent<engine::Collider>() : nullptr;
    return collider == nullptr || !collider->enabled();
  });
  std::vector<Ref<SceneObject>> objects;
  objects.reserve(collisionSet.size());
  for (const Contact& contact : collisionSet) objects.push_back(contact.object);
  return objects;
}

bool OnTrigger::Check(Action& action, Track& /*track*/) {
  const SceneObject* target = action.GetGameObject(targetId);
  if (target == nullptr) return false;
  const std::vector<Ref<SceneObject>> touching = Ask(*target);
  return std::any_of(touching.begin(), touching.end(), [this](Ref<SceneObject> object) {
    return object && (tags.empty() || std::find(tags.begin(), tags.end(), object->tag) != tags.end());
  });
}

std::vector<Ref<SceneObject>> OnTrigger::Ask(const SceneObject& target) const {
  for (const auto& component : target.components()) {
    // The first component of that class decides. If its class lacks the query the answer is empty,
    // and no later component is tried.
    if (component->type()->name != scriptName) continue;
    const auto* queries = component->type()->Attribute<ObjectQueries>();
    if (queries == nullptr || !queries->byName.contains(methodName)) return {};
    return queries->byName.at(methodName)(*component);
  }
  return {};
}

void TriggerHelper::Describe(meta::Class<TriggerHelper, Component>& c) {
  c.InNamespace("ZUB");
  ObjectQueries queries;
  queries.byName["GetCollisionSet"] = [](Component& self) {
    // The cast holds because Ask takes the table from the type of the very component that it
    // passes in.
    return static_cast<TriggerHelper&>(self).GetCollisionSet();
  };
  c.With(std::move(queries));
}

void OnTrigger::Describe(meta::Class<OnTrigger, DurationCondition>& c) {
  DescribeEvent(c, "Condition");
  c.Field<&OnTrigger::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&OnTrigger::scriptName>("scriptName", Saved);
  c.Field<&OnTrigger::methodName>("methodName", Saved);
  c.Field<&OnTrigger::tags>("tags", Saved);
}

}  // namespace game
