#pragma once

#include "world/cameras/Camera3D.h"
#include "world/maps/MapMgr.h"

namespace game {

class MarchMapCamera;

/// The world map: a diamond of isometric tiles. It ticks "MarchMapMgr.UpdateTick".
class MarchMapMgr : public MapMgr {
 public:
  Ref<MarchMapCamera> m_nWorldMapCamera;
  Ref<Transform> m_nMapLineRoot;
  Ref<Transform> m_nMapArmyRoot;
  Ref<Transform> m_nMapSkyRoot;
  /// The size of the map in tiles, and of a tile in pixels, of which 100 make a world unit.
  float m_nMaxWidth = 0;
  float m_nMaxHeight = 0;
  float MAP_TILEWIDTH = 0;
  float MAP_TILEHEIGHT = 0;

  using MapMgr::Init;
  /// Sets the four sizes. Until then the camera can pan nowhere but to the origin.
  void Init(float maxWidth, float maxHeight, float titleWidth, float titleHeight);
  /// `pos` held inside the diamond, at its own height.
  Vector3 MapBorderLimit(Vector3 pos) const;
  /// The world x and z of a tile; tile (0, 0) is the top corner.
  Vector2 ConvertGameToCamera(int gameCoorX, int gameCoorY) const;

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<MarchMapMgr, MapMgr>& c);

 private:
  Vector2 HalfTile() const;
  Vector2 HalfMap() const { return Vector2::Scale(HalfTile(), {m_nMaxWidth, m_nMaxHeight}); }

  /// From the map's centre: least x, greatest x, least z, greatest z.
  Vector4 _Limit;
};

/// Pans within the diamond, and reports taps to "MarchMapMgr.OnMapClick".
class MarchMapCamera : public Camera3D {
 public:
  Ref<MarchMapMgr> m_pWorldMap;
  /// The pixels that a dragged object keeps from the edges: x left, y bottom, width right, height top.
  Rect m_ScreenMargin{100, 200, 100, 200};
  /// The period of "MarchMapMgr.ViewChangeSec", as it stands in the first frame.
  float m_viewChangeSec = 1;
  float m_viewChangeFrame = 0.04F;  ///< Only kept for scripts.
  bool IsCanMoved = true;

  void ViewChangeSec();
  void ViewChangeFrame();

  /// Heeds neither `moveSpeed` nor the axis locks.
  void Move(float offsetX, float offsetY) override;
  void Start() override;

  static void Describe(meta::Class<MarchMapCamera, Camera3D>& c);

 private:
  void OnDrag(Vector3 pos) override;
  void OnClick(Transform& obj) override;
  Vector2 OffsetsFor(Vector3 travel) const override { return {-travel.x, -travel.z}; }
  void ShiftBy(Vector3 travel) const;
};

}  // namespace game
