#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Roster.h"

namespace engine {

/// What a camera clears before it draws.
enum class ClearMode { Color, Depth, Nothing };

/// Draws what lies along its transform's forward axis, over the whole screen or its target texture.
/// Screen points are pixels and viewport points fractions, from the bottom left; their z is the distance in front of
/// it.
class Camera : public Component {
 public:
  /// The first enabled camera whose object is tagged "MainCamera", or null.
  static Camera* main();

  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of an orthographic view.
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float nearClipPlane = 0.3F;
  float farClipPlane = 1000;
  float depth = 0;                        ///< A higher depth draws later.
  int cullingMask = Layers::kEverything;  ///< One bit for each layer that it draws.
  ClearMode clearMode = ClearMode::Color;
  Color backgroundColor{0, 0, 0, 1};
  AssetRef<RenderTexture> targetTexture;

  bool Sees(int layer) const { return Layers::InMask(layer, cullingMask); }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  /// Into view space, which looks down -z.
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  /// Replaces the projection that the fields give, until `ResetProjectionMatrix`.
  void setProjectionMatrix(const Matrix4& matrix);
  void ResetProjectionMatrix() { customProjection_.reset(); }

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  /// The ray from the near plane through a point, whose z does not count.
  Ray ViewportPointToRay(Vector3 point) const;
  Ray ScreenPointToRay(Vector3 point) const;

  static void Describe(meta::Class<Camera, Component>& c);

 protected:
  void OnEnable() override;

 private:
  float NearPlane() const;
  /// The point in the camera's own axes.
  Vector3 ViewportToView(Vector3 point) const;

  std::optional<Matrix4> customProjection_;
  Roster<Camera>::Seat seat_;
};

}  // namespace engine
