/*
 * Drifts clouds along a path that starts over, and reports trigger entries to a script function.
 */
#include "world/city/CityLife.h"

#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/lua/LuaFun.h"

namespace game {

void CloudMove::Start() { transform().setLocalPosition(startPos); }

void CloudMove::Update() {
  Transform& cloud = transform();
  // The limit applies to the local x, while the drift below follows the parent's right in world
  // space, so a turned parent turns the path too. A cloud that jumps back does not drift in that
  // frame.
  if (cloud.localPosition().x <= static_cast<float>(XPosThreshold)) return cloud.setLocalPosition(startPos);
  const Vector3 right = cloud.parent() ? cloud.parent()->right() : Vector3::right();
  cloud.Translate(right * (-moveSpeed * Time::deltaTime()), engine::Space::World);
}

void NpcMoveTrigger::OnTriggerEnter(engine::Collider& other) {
  // The script gets this object first, then the one that entered.
  if (onTrigger) LuaFun::NpcTrigger().Call(&gameObject(), &other.gameObject());
}

void CloudMove::Describe(meta::Class<CloudMove, Component>& c) {
  c.Field<&CloudMove::XPosThreshold>("XPosThreshold", Saved);
  c.Field<&CloudMove::startPos>("startPos", Saved);
  c.Field<&CloudMove::moveSpeed>("moveSpeed", Saved);
}

void NpcMoveTrigger::Describe(meta::Class<NpcMoveTrigger, Component>& c) {
  c.Field<&NpcMoveTrigger::onTrigger>("onTrigger", Saved);
}

}  // namespace game
