/*
 * Places, turns and scales one object, either at once in `Process` or between two events in
 * `ProcessBlend`. Positions and rotations pass through `GetTranslation` and `GetRotation`, which
 * convert the stored values to world space. Before that they may replace the stored values with
 * the object's present placement, and `currentInitialized` sees to it that this happens once. The
 * frame between two objects goes before the space of a third, which goes before the target's
 * parent.
 */
#include "actions/events/ModifyTransform.h"

#include "actions/curves/BezierSegment.h"
#include "actions/timeline/Action.h"
#include "engine/scene/SceneObject.h"

namespace game {
namespace {

/// The event beside `event` on its track; at an end of a track that does not loop, `event` itself.
ModifyTransform& Neighbour(const Action& action, const Track& track, ModifyTransform& event, int offset) {
  const int count = track.GetEventsCount();
  int index = track.GetIndexOfEvent(&event) + offset;
  // Adding `count` keeps the index from going negative: of 4 events, the one before 0 is 3 and the
  // one after 3 is 0.
  if (action.loop && count > 0) index = (index + count) % count;
  // A neighbour of another event type has no value to offer, so `event` stands in for it as well.
  auto* neighbour = dynamic_cast<ModifyTransform*>(track.GetEvent(index));
  return neighbour != nullptr ? *neighbour : event;
}

}  // namespace

void ModifyTransform::Process(Action& action, Track& /*track*/) {
  const SceneObject* target = action.GetGameObject(targetId);
  if (target == nullptr) return;
  Transform& transform = target->transform();
  // Every `Process` captures afresh. The capture has to come before the setters, or the event
  // would read back what it has just written.
  currentInitialized = false;
  SetCurrentTransform(transform);
  if (enableTranslation) transform.setPosition(GetTranslation(action));
  if (enableRotation) transform.setRotation(GetRotation(action));
  // Scale is always local; no reference frame applies to it.
  if (enableScaling) transform.setLocalScale(scaling);
}

void ModifyTransform::ProcessBlend(Action& action, Track& track, TickEvent* prevEvent, float blendWeight) {
  const SceneObject* target = action.GetGameObject(targetId);
  auto* previous = dynamic_cast<ModifyTransform*>(prevEvent);
  if (target == nullptr || previous == nullptr) return;
  Transform& transform = target->transform();

  // The flags of this event alone decide what is blended, whatever those of the previous one say.
  if (enableTranslation && cubic) {
    CubicVectorBlend(action, track, *previous, blendWeight, true);
  } else if (enableTranslation) {
    transform.setPosition(
        Vector3::LerpUnclamped(previous->GetTranslation(action), GetTranslation(action), blendWeight));
  }
  // `cubic` makes no difference to rotation.
  if (enableRotation) {
    transform.setRotation(Quaternion::Slerp(previous->GetRotation(action), GetRotation(action), blendWeight));
  }
  if (enableScaling && cubic) {
    CubicVectorBlend(action, track, *previous, blendWeight, false);
  } else if (enableScaling) {
    transform.setLocalScale(Vector3::LerpUnclamped(previous->scaling, scaling, blendWeight));
  }
}

void ModifyTransform::CubicVectorBlend(Action& action, Track& track, ModifyTransform& prevEvent, float blendWeight,
                                       bool isPos) {
  const SceneObject* target = action.GetGameObject(targetId);
  if (target == nullptr) return;
  const auto valueOf = [&](ModifyTransform& event) { return isPos ? event.GetTranslation(action) : event.scaling; };
  // Blending from B to C in A, B, C, D takes all four. From A to B on a track that does not loop,
  // A stands in for its missing neighbour: A, A, B, C. For positions, asking a neighbour may also
  // make it capture the present placement.
  const Vector3 point = BezierSegment::Through(valueOf(Neighbour(action, track, prevEvent, -1)), valueOf(prevEvent),
                                               valueOf(*this), valueOf(Neighbour(action, track, *this, 1)))
                            .At(blendWeight);
  if (isPos) return target->transform().setPosition(point);
  target->transform().setLocalScale(point);
}

void ModifyTransform::SetCurrentTransform(const Transform& transform) {
  if (std::exchange(currentInitialized, true)) return;
  // The captured values are relative to the parent, so the slots are dropped to make `Space`
  // choose the parent later. Under an unrotated, unscaled parent at (10, 0, 0), a local (1, 0, 0)
  // thus comes back as (11, 0, 0). Capturing either value changes the frame for both, and scale
  // alone leaves it.
  if (currentTranslation || currentRotation) fromId = toId = objectSpaceId = -1;
  if (currentTranslation) translation = transform.localPosition();
  if (currentRotation) rotation = transform.localRotation();
  if (currentScaling) scaling = transform.localScale();
}

Vector3 ModifyTransform::GetTranslation(const Action& action) {
  Capture(action);
  // Needs both end objects; with one missing, the space below takes over.
  if (const auto frame = Between(action)) return frame->ToWorld(translation);
  const Transform* space = Space(action);
  return space != nullptr ? space->TransformPoint(translation) : translation;
}

Quaternion ModifyTransform::GetRotation(const Action& action) {
  Capture(action);
  // The stored rotation applies first and the frame's after it, so the order of the factors
  // matters.
  if (const auto frame = Between(action)) return frame->rotation() * rotation;
  const Transform* space = Space(action);
  return space != nullptr ? space->rotation() * rotation : rotation;
}

bool ModifyTransform::HasTempObj(const Action& action) const {
  // A negative slot is unused and cannot be missing.
  const auto missing = [&action](int slot) { return slot >= 0 && !action.GetGameObject(slot); };
  return missing(fromId) || missing(toId) || missing(objectSpaceId);
}

// Gives 1 when the object depended on is there, -1 when it is missing and 0 when there is none.
// The first slot in use decides: with `fromId` unset and `toId` filled the answer is 1, whatever
// `objectSpaceId` holds.
int ModifyTransform::HasDependObject(const Action& action) const {
  if (currentTranslation || currentRotation || currentScaling) return 1;
  for (const int slot : {fromId, toId, objectSpaceId}) {
    if (slot >= 0) return action.GetGameObject(slot) ? 1 : -1;
  }
  return 0;
}

void ModifyTransform::Capture(const Action& action) {
  // Without a target the flag stays unset, so a later call can still capture.
  if (const SceneObject* target = action.GetGameObject(targetId)) SetCurrentTransform(target->transform());
}

std::optional<RelativeFrame> ModifyTransform::Between(const Action& action) const {
  const SceneObject* from = action.GetGameObject(fromId);
  const SceneObject* to = action.GetGameObject(toId);
  if (from == nullptr || to == nullptr) return std::nullopt;
  return RelativeFrame(from->transform().position(), to->transform().position(), normalizedRelative);
}

const Transform* ModifyTransform::Space(const Action& action) const {
  if (const SceneObject* space = action.GetGameObject(objectSpaceId)) return &space->transform();
  const SceneObject* target = action.GetGameObject(targetId);
  // Null stands for the world, as for a target without a parent, and callers then use the stored
  // value as it is.
  return target != nullptr ? target->transform().parent().get() : nullptr;
}

void ModifyTransform::Describe(meta::Class<ModifyTransform, TickEvent>& c) {
  using M = ModifyTransform;
  DescribeEvent(c, "Movement");
  c.Field<&M::enableTranslation>("enableTranslation", Saved);
  c.Field<&M::currentTranslation>("currentTranslation", Saved);
  c.Field<&M::translation>("translation", Saved);
  c.Field<&M::enableRotation>("enableRotation", Saved);
  c.Field<&M::currentRotation>("currentRotation", Saved);
  c.Field<&M::rotation>("rotation", Saved);
  c.Field<&M::enableScaling>("enableScaling", Saved);
  c.Field<&M::currentScaling>("currentScaling", Saved);
  c.Field<&M::scaling>("scaling", Saved);
  c.Field<&M::targetId>("targetId", Saved).With(ObjectTemplate{});
  c.Field<&M::objectSpaceId>("objectSpaceId", Saved).With(ObjectTemplate{});
  c.Field<&M::fromId>("fromId", Saved).With(ObjectTemplate{});
  c.Field<&M::toId>("toId", Saved).With(ObjectTemplate{});
  c.Field<&M::normalizedRelative>("normalizedRelative", Saved);
  c.Field<&M::cubic>("cubic", Saved);
  // An event loaded with this set keeps its saved values in a blend, until a `Process` clears the
  // flag.
  c.Field<&M::currentInitialized>("currentInitialized", Saved);
}

}  // namespace game
