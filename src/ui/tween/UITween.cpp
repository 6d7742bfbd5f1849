/*
 * Holds what the kinds of tween share: settings, automatic plays, pausing, killing and the report
 * at the end. A derived `Play` builds an engine tween and passes it to `RunAsCurrent`, which
 * applies the settings through `Run`, keeps the tween in `_Tweener` and hooks up `Finish`. `Kill`,
 * `OnDisable` and `IsPlaying` look at `_Tweener` alone, so they reach only the latest play that
 * was started that way.
 */
#include "ui/tween/UITween.h"

#include "engine/platform/Time.h"
#include "framework/lua/CallbackType.h"

namespace game {

void UITween::Kill(bool complete) {
  if (_Tweener) _Tweener->Kill(complete);
}

void UITween::Start() {
  // Comes before the play, so that the window is looked up before a finish can be reported.
  FindWindow(*this);
  if (playOnStart) Play(true);
}

void UITween::OnEnable() {
  if (playOnEnable) Play(true);
}

void UITween::OnDisable() {
  if (_Tweener) _Tweener->Pause();
}

void UITween::Run(engine::Tween& tween, bool forward) {
  tween.SetEase(ease).SetLoops(loop, loopType).SetDelay(delay).SetTarget(*this);
  _Forward = forward;
}

void UITween::RunAsCurrent(engine::Tween& tween, bool forward) {
  // Nothing could resume or end a paused play once it is replaced, so each hiding would leave one behind.
  if (_Tweener && _Tweener->IsActive() && !_Tweener->IsPlaying()) _Tweener->Kill();
  Run(tween, forward);
  // The finish is hooked up here and not in `Run`, which is why a tween given to `Run` alone
  // reports none.
  _Tweener = tween.OnComplete([this] { Finish(); });
}

void UITween::Finish() {
  // Both the callback and the window get this number, the callback first.
  const int direction = _Forward ? 0 : 1;
  // A copy, since the callback may replace itself.
  if (const OnFinish callback = onFinish) engine::Guarded([&] { callback(gameObject(), direction); });
  Report(UIEVENT::TWEENFINISH, direction);
}

void UITween::Describe(meta::Class<UITween, Component>& c) {
  c.Publish("Game.UI.Tween");
  PublishCallbackType("Game.UI.Tween.UITween", "OnFinish");
  DescribeReporting(c);
  c.Field<&UITween::onFinish>("onFinish", Script);
  c.Field<&UITween::ease>("ease", Saved | Script);
  c.Field<&UITween::duration>("duration", Saved | Script);
  c.Field<&UITween::loop>("loop", Saved | Script);
  c.Field<&UITween::loopType>("loopType", Saved | Script);
  c.Field<&UITween::delay, &engine::Time::CheckedDelay>("delay", Saved | Script);
  c.Field<&UITween::playOnEnable>("playOnEnable", Saved | Script);
  c.Field<&UITween::playOnStart>("playOnStart", Saved | Script);
  c.Property<&UITween::IsPlaying>("isPlaying");
  c.Method<&UITween::Play>("Play");
  c.Method<&UITween::ToInit>("ToInit");
  c.Method<&UITween::Kill>("Kill");
  c.Method<&UITween::IsPlaying>("IsPlaying");
}

}  // namespace game
