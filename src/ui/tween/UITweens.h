#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/tween/UITween.h"

namespace game {

/// A tween of the property that `Setter` writes on the object's own `Target`. Without one it moves nothing.
template <class Target, class V, auto Setter>
class UIPropertyTween : public UITweenOf<V> {
 protected:
  void Apply(V value) override {
    if (Target* target = this->template GetComponent<Target>()) (target->*Setter)(value);
  }
};

template <auto Setter>
using TransformTween = UIPropertyTween<engine::Transform, engine::Vector3, Setter>;
template <auto Setter>
using RectTween = UIPropertyTween<engine::RectTransform, engine::Vector2, Setter>;

using ScaleTween = TransformTween<&engine::Transform::setLocalScale>;
using LocalPositionTween = TransformTween<&engine::Transform::setLocalPosition>;
using PositionTween = TransformTween<&engine::Transform::setPosition>;
using AnchoredPositionTween = RectTween<&engine::RectTransform::setAnchoredPosition>;

// From `from` to `to`.

struct UITweenScale : ScaleTween {
  static void Describe(meta::Class<UITweenScale, UITween>& c);
};

struct UITweenLocalPosition : LocalPositionTween {
  static void Describe(meta::Class<UITweenLocalPosition, UITween>& c);
};

struct UITweenPosition : PositionTween {
  static void Describe(meta::Class<UITweenPosition, UITween>& c);
};

/// Through the whole difference of the Euler angles, even beyond 360 degrees.
struct UITweenLocalRotation : TransformTween<&engine::Transform::setLocalEulerAngles> {
  static void Describe(meta::Class<UITweenLocalRotation, UITween>& c);
};

struct UITweenSizeDelta : RectTween<&engine::RectTransform::setSizeDelta> {
  static void Describe(meta::Class<UITweenSizeDelta, UITween>& c);
};

struct UITweenMove : AnchoredPositionTween {
  static void Describe(meta::Class<UITweenMove, UITween>& c);
};

/// Like `UITweenMove`, but goes back to `from` when it is disabled.
struct UITweenRectPosition : AnchoredPositionTween {
  void OnDisable() override { ToInit(); }

  static void Describe(meta::Class<UITweenRectPosition, UITween>& c);
};

/// The alpha of the object's canvas group.
class UITweenFade : public UITweenOf<float> {
 public:
  UITweenFade() { from = 1; }

  static void Describe(meta::Class<UITweenFade, UITween>& c);

 private:
  void Apply(float alpha) override;
};

/// The colour of the object's graphic, else of its sprite renderer, else of that of its first active child with one.
class UITweenColor : public UITweenOf<engine::Color> {
 public:
  UITweenColor() { from = to = engine::Color::white(); }

  void Play(bool forward) override;
  /// Goes back to `from` first.
  void Kill(bool complete) override;

  void OnCreate() override;

  static void Describe(meta::Class<UITweenColor, UITween>& c);

 private:
  bool ExpectTarget() const;
  void Apply(engine::Color color) override;

  engine::Ref<engine::Graphic> graphic_;
  engine::Ref<engine::SpriteRenderer> spriteRenderer_;
};

// By an offset.

/// From where the object stood at its first play.
struct UITweenLocalPositionBetween : LocalPositionTween {
  float x = 0;
  float y = 0;
  float z = 0;
  bool isInit = false;

  void Aim() override;

  static void Describe(meta::Class<UITweenLocalPositionBetween, UITween>& c);
};

/// From where the object stands at each play.
struct UITweenPositionBetween : PositionTween {
  float x = 0;
  float y = 0;
  float z = 0;

  void Aim() override;

  static void Describe(meta::Class<UITweenPositionBetween, UITween>& c);
};

/// From `from`.
struct UITweenRectPositionBetween : AnchoredPositionTween {
  float x = 0;
  float y = 0;

  void Aim() override { to = from + engine::Vector2(x, y); }

  static void Describe(meta::Class<UITweenRectPositionBetween, UITween>& c);
};

/// Upwards from where the object stands at each play; `ToInit` leaves it where it is.
struct UITweenCityBuilding : LocalPositionTween {
  float y = 0.1F;

  void Aim() override;
  void ToInit() override { UITween::ToInit(); }

  static void Describe(meta::Class<UITweenCityBuilding, UITween>& c);
};

// In several legs. These report no finish, never count as playing, and cannot be killed.

/// The scale from `from` over `to` to `end`, each leg in `duration`. Backward it rests at `end` and goes to `from`.
struct UITweenBeat : ScaleTween {
  engine::Vector3 end;

  void Play(bool forward) override { PlayOver(end, duration, forward); }

  static void Describe(meta::Class<UITweenBeat, UITween>& c);
};

/// The same for the local position, with both legs in `duration`.
struct UITweenJump : LocalPositionTween {
  engine::Vector3 end;

  void Play(bool forward) override { PlayOver(end, duration / 2, forward); }

  static void Describe(meta::Class<UITweenJump, UITween>& c);
};

/// The anchored position along a path, whichever the direction.
struct UITweenPath : AnchoredPositionTween {
  std::vector<engine::Vector2> path;
  /// The seconds to each point; none counts as 0.
  std::vector<float> path_duration;

  void Play(bool forward) override;

  static void Describe(meta::Class<UITweenPath, UITween>& c);
};

void RegisterUITweens();

}  // namespace game
