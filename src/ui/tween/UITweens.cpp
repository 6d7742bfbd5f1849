/*
 * Gives each kind of tween its target, its start and end values and its registration. Most inherit
 * `Play` from `UITweenOf`, which calls `Aim`, writes the first value through `Apply` and then
 * starts a leg that calls `Apply` for every further value. The kinds that move by an offset
 * compute `to`, and mostly `from`, in `Aim`, so whatever was stored there before is overwritten.
 */
#include "ui/tween/UITweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

using engine::Vector3;

constexpr const char* kNamespace = "Game.UI.Tween";

// Unlike `Save`, opens the two ends to scripts as well.
template <class T>
void Publish(meta::Class<T, UITween>& c) {
  c.Publish(kNamespace);
  c.template Field<&T::from>("from", Saved | Script);
  c.template Field<&T::to>("to", Saved | Script);
}

/// Scripts reach these kinds through the base alone.
template <class T>
void Save(meta::Class<T, UITween>& c) {
  c.InNamespace(kNamespace);
  c.template Field<&T::from>("from", Saved);
  c.template Field<&T::to>("to", Saved);
  // Each test asks whether the kind has that member, so one helper serves them all:
  // `UITweenCityBuilding` saves `from`, `to` and `y`, while `UITweenBeat` saves `from`, `to` and
  // `end`.
  if constexpr (requires { &T::end; }) c.template Field<&T::end>("end", Saved);
  if constexpr (requires { &T::x; }) c.template Field<&T::x>("x", Saved);
  if constexpr (requires { &T::y; }) c.template Field<&T::y>("y", Saved);
  if constexpr (requires { &T::z; }) c.template Field<&T::z>("z", Saved);
}

}  // namespace

void UITweenFade::Apply(float alpha) {
  // Without a canvas group nothing changes, but the tween still runs and reports its finish.
  if (const auto group = GetComponent<engine::CanvasGroup>()) group->setAlpha(alpha);
}

void UITweenColor::OnCreate() {
  graphic_ = GetComponent<engine::Graphic>();
  spriteRenderer_ = GetComponent<engine::SpriteRenderer>();
  for (const engine::SceneObject* child : gameObject().children()) {
    // The object's own renderer wins, and the first one found ends the lookups. Only direct
    // children are tried, and only at creation, so one that is activated later is not picked up.
    if (!spriteRenderer_ && child->activeSelf()) spriteRenderer_ = child->GetComponent<engine::SpriteRenderer>();
  }
}

bool UITweenColor::ExpectTarget() const {
  if (!graphic_ && !spriteRenderer_) engine::Log::Error("Can't Find Graphic or SpriteRender!");
  return graphic_ || spriteRenderer_;
}

void UITweenColor::Apply(engine::Color color) {
  // The graphic takes precedence; when there is one, a sprite renderer keeps its colour.
  if (graphic_) return graphic_->setColor(color);
  if (spriteRenderer_) spriteRenderer_->color = color;
}

void UITweenColor::Play(bool forward) {
  if (ExpectTarget()) UITweenOf::Play(forward);
}

void UITweenColor::Kill(bool complete) {
  if (!ExpectTarget()) return;
  // Written before the tween is killed, so with `complete` a current play still jumps to its end,
  // and that colour remains. `ToInit` names `UITween::Kill` and does not pass through here.
  Apply(from);
  UITween::Kill(complete);
}

void UITweenLocalPositionBetween::Aim() {
  // The exchange yields the old flag, so the position is read at the first play alone. An object
  // at x = 5 with an offset of 3 runs between 5 and 8 at every play and does not drift.
  if (!std::exchange(isInit, true)) from = transform().localPosition();
  to = from + Vector3(x, y, z);
}

void UITweenPositionBetween::Aim() {
  // Read anew each time, so plays add up: after a forward one from 5 to 8, the next runs from 8 to
  // 11.
  from = transform().position();
  to = from + Vector3(x, y, z);
}

void UITweenCityBuilding::Aim() {
  // A backward play therefore jumps up by `y` first and sinks to where the object stood.
  from = transform().localPosition();
  to = from + Vector3(0, y, 0);
}

void UITweenPath::Play(bool forward) {
  // Must precede the legs, because the first of them starts at the anchored position that results
  // from this move.
  transform().setLocalPosition(Vector3(from));
  const auto rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  engine::Sequence& legs = engine::Sequence::Start();
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Each leg starts at the point before it. With two points and `path_duration` holding just 1,
    // the first leg takes 1 second and the second 0.
    legs.Append(
        Leg(i == 0 ? rect->anchoredPosition() : path[i - 1], path[i], i < path_duration.size() ? path_duration[i] : 0));
  }
  Run(legs, forward);
}

void UITweenScale::Describe(meta::Class<UITweenScale, UITween>& c) { Publish(c); }
void UITweenLocalPosition::Describe(meta::Class<UITweenLocalPosition, UITween>& c) { Publish(c); }
void UITweenSizeDelta::Describe(meta::Class<UITweenSizeDelta, UITween>& c) { Publish(c); }
void UITweenRectPosition::Describe(meta::Class<UITweenRectPosition, UITween>& c) { Publish(c); }
void UITweenFade::Describe(meta::Class<UITweenFade, UITween>& c) { Publish(c); }
void UITweenColor::Describe(meta::Class<UITweenColor, UITween>& c) { Publish(c); }

void UITweenPosition::Describe(meta::Class<UITweenPosition, UITween>& c) { Save(c); }
void UITweenLocalRotation::Describe(meta::Class<UITweenLocalRotation, UITween>& c) { Save(c); }
void UITweenMove::Describe(meta::Class<UITweenMove, UITween>& c) { Save(c); }
void UITweenLocalPositionBetween::Describe(meta::Class<UITweenLocalPositionBetween, UITween>& c) {
  Save(c);
  // Saved together with `from`, so a restored object that has already played keeps its first
  // position as the start.
  c.Field<&UITweenLocalPositionBetween::isInit>("isInit", Saved);
}
void UITweenPositionBetween::Describe(meta::Class<UITweenPositionBetween, UITween>& c) { Save(c); }
void UITweenRectPositionBetween::Describe(meta::Class<UITweenRectPositionBetween, UITween>& c) { Save(c); }
void UITweenCityBuilding::Describe(meta::Class<UITweenCityBuilding, UITween>& c) { Save(c); }
void UITweenBeat::Describe(meta::Class<UITweenBeat, UITween>& c) { Save(c); }
void UITweenJump::Describe(meta::Class<UITweenJump, UITween>& c) { Save(c); }

void UITweenPath::Describe(meta::Class<UITweenPath, UITween>& c) {
  Save(c);
  c.Field<&UITweenPath::path>("path", Saved);
  c.Field<&UITweenPath::path_duration>("path_duration", Saved);
}

// A new kind needs an entry here besides its `Describe`.
void RegisterUITweens() {
  meta::Register<UITweenScale, UITweenLocalPosition, UITweenSizeDelta, UITweenRectPosition, UITweenFade, UITweenColor,
                 UITweenPosition, UITweenLocalRotation, UITweenMove, UITweenLocalPositionBetween,
                 UITweenPositionBetween, UITweenRectPositionBetween, UITweenCityBuilding, UITweenBeat, UITweenJump,
                 UITweenPath>();
}

}  // namespace game
