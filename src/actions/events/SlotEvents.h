#pragma once

#include <string>
#include <string_view>

#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"

/// The events that put objects of the scene into an action's slots.
namespace game {

/// Fills a slot, while it lasts, with the active object of that name or with nothing.
class FindGameObjectDuration : public DurationEvent {
 public:
  int targetId = -1;
  std::string objectName;

  void Enter(Action& action, Track& track) override;
  void Leave(Action& action, Track& track) override;

  static void Describe(meta::Class<FindGameObjectDuration, DurationEvent>& c);
};

/// Fills an empty slot with the first child of another slot's object, or with the first active object of a name in its
/// tree. Leaving empties the slot, whoever filled it.
class GetSubObjectDuration : public DurationEvent {
 public:
  int parentId = -1;
  int targetId = -1;
  bool isGetByName = false;
  std::string subObjectName;

  void Enter(Action& action, Track& track) override;
  void Leave(Action& action, Track& track) override;
  bool SupportEditMode() const override { return true; }

  static void Describe(meta::Class<GetSubObjectDuration, DurationEvent>& c);
};

/// Searches in the same way, but overwrites a slot that exists already, and for good: unless the slot is one that was
/// handed in, the action destroys the object when it ends.
class GetSubObjectTick : public TickEvent {
 public:
  int targetId = -1;
  int parentId = -1;
  bool isGetByName = false;
  std::string subObjectName = "Mesh";

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<GetSubObjectTick, TickEvent>& c);
};

/// Field attribute of a text that names a descendant.
struct SubObject {
  /// A path with "/" is followed from the target. A plain name is sought among its children, then under each of them.
  static Ref<SceneObject> FindSubObject(const SceneObject& targetObject, std::string_view subObjectNamePath);
};

}  // namespace game
