#pragma once

#include <string>
#include <vector>

#include "actions/timeline/TickEvent.h"

/// The events that change the object in the slot `targetId`. An empty slot makes them do nothing.
namespace game {

/// Destroys the object, and takes it out of the slots of the actions it was handed to.
class DestroyObject : public TickEvent {
 public:
  int targetId = -1;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<DestroyObject, TickEvent>& c);
};

class SetObjActiveTick : public TickEvent {
 public:
  bool enabled = true;
  int targetId = 0;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<SetObjActiveTick, TickEvent>& c);
};

/// Sets the layer, the tag or both on the object and its active descendants. It warns of an empty slot.
class SetTagLayer : public TickEvent {
 public:
  int targetId = -1;
  bool enableLayer = false;
  int layer = 0;
  bool enableTag = false;
  std::string tag;

  void Process(Action& action, Track& track) override;

  static void Describe(meta::Class<SetTagLayer, TickEvent>& c);

 private:
  void Apply(SceneObject& object) const;
};

/// Switches the renderers of the object and all its descendants on or off.
class SetVisibility : public TickEvent {
 public:
  bool enabled = true;
  /// The names of objects that are left alone, with all under them.
  std::vector<std::string> excludeMeshes;
  int targetId = 0;

  void Process(Action& action, Track& track) override;
  void SetChild(const SceneObject& object) const;

  static void Describe(meta::Class<SetVisibility, TickEvent>& c);
};

}  // namespace game
