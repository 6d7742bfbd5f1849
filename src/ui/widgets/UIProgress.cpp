/*
 * Shows a value from 0 to 1 on a bar image and can run it through several fills. SetValue is the
 * one place where the value changes: it stores it, draws both images and swaps in the full one
 * near 1. Play only sets up a run; Update then moves it on each frame, counts the fills down and
 * ends in OverPlay.
 */
#include "ui/widgets/UIProgress.h"

#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/lua/CallbackType.h"

namespace game {
namespace {

constexpr float kFull = 0.99999F;

float Sane(float value) { return std::isnan(value) ? 0 : std::clamp(value, 0.0F, 1.0F); }

}  // namespace

void UIProgress::SetValue(float value) {
  _lastvalue = Sane(value);
  engine::Image* bar = progress;
  engine::Image* full = fullProgress;
  if (bar == nullptr) return;
  // Measured only while still zero, because the expand modes overwrite this size: measured again
  // at 0.5, the bar would be drawn from half its width.
  if (_OriginValue == engine::Vector2::zero()) _OriginValue = bar->rectTransform().sizeDelta();
  const engine::Vector3 scale = bar->transform().localScale();
  Draw(*bar, scale);
  if (full == nullptr) return;
  Draw(*full, scale);
  full->gameObject().SetActive(_lastvalue >= kFull);
  bar->gameObject().SetActive(_lastvalue < kFull);
}

void UIProgress::Draw(engine::Image& image, engine::Vector3 barScale) const {
  switch (mode) {
    case ProgressMode::Scale: return image.transform().setLocalScale({_lastvalue, barScale.y, barScale.z});
    case ProgressMode::Fill: return image.setFillAmount(_lastvalue);
    case ProgressMode::ExpandHorizon:
      return image.rectTransform().setSizeDelta({_lastvalue * _OriginValue.x, _OriginValue.y});
    case ProgressMode::Expandvertical:
      return image.rectTransform().setSizeDelta({_OriginValue.x, _lastvalue * _OriginValue.y});
  }
}

void UIProgress::Play(float beginvalue, float endvalue, float time, std::int16_t playcount, LuaCallback func1,
                      LuaCallback func2) {
  if (func1) endCallback = std::move(func1);
  if (func2) fullCallback = std::move(func2);
  // The bar never shows more than 1, so a higher end would never be reached.
  _endvalue = Sane(endvalue);
  if (_playing) {
    _playcount = static_cast<std::int16_t>(_playcount + playcount);
    return;
  }
  SetValue(beginvalue);
  // A time of 2 gives 0.5 a second. Zero, a negative time and NaN all fail the test and give 1.
  _speed = time > 0 ? 1 / time : 1;
  _playcount = playcount;
  _playing = true;
}

// Begun at 0.5 with end 0.3, time 2 and one fill, the bar reaches 1 after a second, drops to 0,
// climbs to 0.3 in 0.6 seconds and ends a frame later.
void UIProgress::Update() {
  if (!_playing) return;
  if (_playcount < 0) {
    // Cleared before the callback runs, so that a Play from inside it starts a new run instead of
    // adding to this one.
    _playing = false;
    OverPlay();
  } else if (_playcount > 0 && _lastvalue >= 1) {
    --_playcount;
    SetValue(0);
    // Calls a copy, since the callback may replace or clear the member through Play or Stop.
    if (const LuaCallback callback = fullCallback) callback(nullptr);
  } else if (_playcount == 0 && _lastvalue >= _endvalue) {
    _playcount = -1;
  } else {
    // The clamp in SetValue stops the step at exactly 1, which the test for a full fill relies on;
    // the excess is dropped.
    SetValue(_lastvalue + engine::Time::deltaTime() * _speed);
  }
}

void UIProgress::OverPlay() {
  // The last step may have gone past the end, so the exact value is drawn here.
  SetValue(_endvalue);
  // Cleared first, so that a play begun by the callback keeps its own.
  fullCallback = nullptr;
  if (const LuaCallback callback = std::exchange(endCallback, nullptr)) callback(nullptr);
}

void UIProgress::Stop() {
  _endvalue = 0;
  _speed = 0;
  _playcount = 0;
  _playing = false;
  endCallback = nullptr;
  fullCallback = nullptr;
}

void UIProgress::Describe(meta::Class<UIProgress, Component>& c) {
  using Mode = ProgressMode;
  c.Publish("Game.UI");
  meta::Enum<Mode::Scale, Mode::Fill, Mode::ExpandHorizon, Mode::Expandvertical>().Publish("Game.UI").Open();
  PublishCallbackType("Game.UI.UIProgress", "LuaCallback");
  c.Field<&UIProgress::progress>("progress", Saved | Script);
  c.Field<&UIProgress::fullProgress>("fullProgress", Saved | Script);
  c.Field<&UIProgress::mode>("mode", Saved | Script);
  c.Field<&UIProgress::endCallback>("endCallback", Script);
  c.Field<&UIProgress::fullCallback>("fullCallback", Script);
  c.Method<&UIProgress::GetValue>("GetValue");
  c.Method<&UIProgress::SetValue>("SetValue");
  c.Method<&UIProgress::Play>("Play");
  c.Method<&UIProgress::Stop>("Stop");
  c.Method<&UIProgress::OverPlay>("OverPlay");
  c.Method<&UIProgress::Update>("Update");
}

}  // namespace game
