/*
 * Hides the target and adds up scaled frame time until it exceeds the delay, then shows the target
 * once. `_playCount` holds the one showing that is still due, and `StartOver` renews it.
 */
#include "ui/widgets/UIDelayPlayer.h"

#include "engine/platform/Time.h"

namespace game {

void UIDelayPlayer::StartOver() {
  if (!target) return;
  _playCount = 1;
  _timeCount = 0;
  target->gameObject().SetActive(false);
}

void UIDelayPlayer::Update() {
  if (std::exchange(reset, false)) StartOver();
  // Once the showing is used up, a target hidden by other code stays hidden until the next start.
  if (!target || target->gameObject().activeSelf() || _playCount < 1) return;
  _timeCount += engine::Time::deltaTime() * TimeScale;
  // Strictly more, so even a delay of 0 needs a frame in which scaled time has moved on.
  if (!(_timeCount > delay)) return;
  --_playCount;
  _timeCount = 0;
  target->gameObject().SetActive(true);
}

void UIDelayPlayer::Describe(meta::Class<UIDelayPlayer, Component>& c) {
  c.Field<&UIDelayPlayer::delay>("delay", Saved);
  c.Field<&UIDelayPlayer::target>("target", Saved);
  c.Field<&UIDelayPlayer::TimeScale>("TimeScale", Saved);
  c.Field<&UIDelayPlayer::reset>("reset", Saved);
}

}  // namespace game
