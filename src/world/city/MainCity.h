#pragma once

#include "framework/lua/BaseLuaMgr.h"
#include "world/cameras/Camera3D.h"

namespace game {

class MainCityCamera;

/// The root of the city scene. It wires the child "CityCamera" and ticks "MainCityMgr.UpdateTick".
class MainCity : public BaseLuaMgr {
 public:
  Ref<MainCityCamera> mMainCityCamera;

  /// Only kept for scripts.
  void SelectBuilding([[maybe_unused]] Transform* building) {}

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<MainCity, BaseLuaMgr>& c);
};

/// Pans in the x-y plane, where `mapLimit` bounds its own position: least x, greatest y, greatest x, least y.
/// It reports drags, and taps on objects tagged "Building", to the table "MainCityMgr".
class MainCityCamera : public Camera3D {
 public:
  Ref<MainCity> mCity;
  bool IsCanMoved = true;

  void ResetCameraLimit() override {}
  void Move(float offsetX, float offsetY) override;

  static void Describe(meta::Class<MainCityCamera, Camera3D>& c);

 private:
  void OnDragStart(Vector3 pos) override;
  void OnDragEnd(Vector3 pos) override;
  void OnClick(Transform& obj) override;
  Vector2 OffsetsFor(Vector3 travel) const override { return Vector2(travel) / -moveSpeed; }
};

}  // namespace game
