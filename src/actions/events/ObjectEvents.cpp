/*
 * Resolves a slot to its object each time a tick event fires, then destroys it, switches it on or
 * off, relabels its tree or toggles its renderers. The events hold only settings and a slot
 * number, so they act on whatever object the slot holds at that moment. The two changes that
 * spread through a tree recurse from parent to child but stop at different places: one at inactive
 * children, the other at excluded names. The Describe functions register the settings as saved
 * fields.
 */
#include "actions/events/ObjectEvents.h"

#include <algorithm>

#include "actions/timeline/ActionManager.h"
#include "actions/timeline/ZubLogger.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DestroyObject::Process(Action& action, Track& /*track*/) {
  SceneObject* target = action.GetGameObject(targetId);
  if (target == nullptr) return;
  // Destruction waits for the end of the frame; until then the action would still see it, and destroy it again.
  action.ClearGameObject(target);
  ActionManager::Ins()->DestroyObject(target);
}

void SetObjActiveTick::Process(Action& action, Track& /*track*/) {
  if (SceneObject* target = action.GetGameObject(targetId)) target->SetActive(enabled);
}

void SetTagLayer::Process(Action& action, Track& /*track*/) {
  SceneObject* target = action.GetGameObject(targetId);
  if (target == nullptr) return ZubLogger::LogWarning("not find setting layer/tag target object");
  Apply(*target);
}

// The object from the slot is changed even when it is inactive, as only children are tested. An
// inactive child keeps its layer and tag, and so does everything beneath it.
void SetTagLayer::Apply(SceneObject& object) const {
  if (enableLayer) object.setLayer(layer);
  if (enableTag) object.tag = tag;
  for (SceneObject* child : object.children()) {
    if (child->activeInHierarchy()) Apply(*child);
  }
}

void SetVisibility::Process(Action& action, Track& /*track*/) {
  if (const SceneObject* target = action.GetGameObject(targetId)) SetChild(*target);
}

// An excluded name ends the descent: with "Weapon" excluded, a "Blade" beneath it keeps its state
// too. Inactive children are visited, and an object without a renderer is passed through to its
// children.
void SetVisibility::SetChild(const SceneObject& object) const {
  if (std::find(excludeMeshes.begin(), excludeMeshes.end(), object.name) != excludeMeshes.end()) return;
  if (auto* renderer = object.FindComponent<Renderer>()) renderer->setEnabled(enabled);
  for (const SceneObject* child : object.children()) SetChild(*child);
}

void DestroyObject::Describe(meta::Class<DestroyObject, TickEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&DestroyObject::targetId>("targetId", Saved).With(ObjectTemplate{});
}

void SetObjActiveTick::Describe(meta::Class<SetObjActiveTick, TickEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&SetObjActiveTick::enabled>("enabled", Saved);
  c.Field<&SetObjActiveTick::targetId>("targetId", Saved).With(ObjectTemplate{});
}

void SetTagLayer::Describe(meta::Class<SetTagLayer, TickEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&SetTagLayer::targetId>("targetId", Saved).With(ObjectTemplate{true, {}});
  c.Field<&SetTagLayer::enableLayer>("enableLayer", Saved);
  c.Field<&SetTagLayer::layer>("layer", Saved);
  c.Field<&SetTagLayer::enableTag>("enableTag", Saved);
  c.Field<&SetTagLayer::tag>("tag", Saved);
}

void SetVisibility::Describe(meta::Class<SetVisibility, TickEvent>& c) {
  DescribeEvent(c, "Utility");
  c.Field<&SetVisibility::enabled>("enabled", Saved);
  c.Field<&SetVisibility::excludeMeshes>("excludeMeshes", Saved);
  c.Field<&SetVisibility::targetId>("targetId", Saved).With(ObjectTemplate{});
}

}  // namespace game
