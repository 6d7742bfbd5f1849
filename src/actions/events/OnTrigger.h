#pragma once

#include <map>
#include <string>
#include <vector>

#include "actions/timeline/DurationEvent.h"
#include "engine/physics/Collider.h"

namespace game {

/// Class attribute of a component: its methods that list scene objects, under the names by which `OnTrigger` asks.
struct ObjectQueries {
  std::map<std::string, std::vector<Ref<SceneObject>> (*)(Component&)> byName;
};

/// Records the objects that touch its object's trigger collider.
class TriggerHelper : public Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  /// In the order they came, after dropping those that are gone or have no enabled collider.
  std::vector<Ref<SceneObject>> GetCollisionSet();

  static void Describe(meta::Class<TriggerHelper, Component>& c);

 private:
  struct Contact {
    Ref<SceneObject> object;
    double since;  ///< real time
  };

  std::vector<Contact> collisionSet;
};

/// A condition that holds while a component of the object in the slot `targetId` lists an object that touches it.
class OnTrigger : public DurationCondition {
 public:
  int targetId = 0;
  /// The component's class, and one of the `ObjectQueries` of that class.
  std::string scriptName = "TriggerHelper";
  std::string methodName = "GetCollisionSet";
  /// Unless empty, only objects with one of these tags count.
  std::vector<std::string> tags;

  bool Check(Action& action, Track& track) override;

  static void Describe(meta::Class<OnTrigger, DurationCondition>& c);

 private:
  std::vector<Ref<SceneObject>> Ask(const SceneObject& target) const;
};

}  // namespace game
