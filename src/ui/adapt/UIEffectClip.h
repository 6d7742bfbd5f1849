#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {
class Material;
class RectMask2D;
}  // namespace engine

/// Both tell an effect's shader a rectangle of the world, as (min x, min y, max x, max y), to draw inside of.
namespace game {

/// Gives the particles of its object the mask above it as "_ClipRect", again whenever the view above it scrolls.
class UIEffectClip : public engine::Component {
 public:
  void OnCreate() override;
  /// Again, since an effect is mostly put under its view after it was made, and the view laid out after that.
  void Start() override;

  static void Describe(meta::Class<UIEffectClip, Component>& c);

 private:
  void Clip();

  engine::Ref<engine::RectMask2D> mask;
  engine::Ref<engine::Material> mt;
  bool subscribed_ = false;
};

/// Gives the particles and meshes on and under its object the area of a UI rectangle as "_Area", in its first frame.
class UIEffectClipTrans : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> m_rectTrans;

  /// The rectangle's size around a point of the world.
  engine::Vector4 CalculateArea(engine::Vector3 position) const;

  void Start() override;

  static void Describe(meta::Class<UIEffectClipTrans, Component>& c);

 private:
  float m_halfWidth = 0;
  float m_halfHeight = 0;
};

}  // namespace game
