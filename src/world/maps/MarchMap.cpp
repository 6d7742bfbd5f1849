/*
 * Keeps a camera over a diamond-shaped map and passes its frame, timer and tap events on to Lua.
 * Init derives the pan limits from the map and tile sizes, and MapBorderLimit applies them. Pans
 * from Move and OnDrag meet in ShiftBy, which asks the map to hold the new position before the
 * camera takes it. World x runs from 0 at the left corner and z falls from 0 at the top one, while
 * the limits are measured from the map's centre.
 */
#include "world/maps/MarchMap.h"

#include "engine/platform/Time.h"
#include "framework/game/FrameGuard.h"
#include "framework/lua/LuaFun.h"

namespace game {
namespace {

constexpr float kPixelsPerUnit = 100;
/// How far the camera stays inside the map's corners.
constexpr float kInset = 0.5F;

}  // namespace

void MarchMapMgr::Start() {
  MapMgr::Start();
  // The member pointer names the camera's field for this map, which ShiftBy reads to find its
  // bounds.
  m_nWorldMapCamera = WireCamera(*this, kCameraChild, &MarchMapCamera::m_pWorldMap);
  m_nMapLineRoot = transform().Find("LineRoot");
  m_nMapArmyRoot = transform().Find("ArmyRoot");
  m_nMapSkyRoot = transform().Find("SkyRoot");
}

void MarchMapMgr::Update() {
  GuardFrame("MarchMap", [] { LuaFun::WorldMapUpdate().Call(Time::deltaTime()); });
}

void MarchMapMgr::Init(float maxWidth, float maxHeight, float titleWidth, float titleHeight) {
  m_nMaxWidth = maxWidth;
  m_nMaxHeight = maxHeight;
  MAP_TILEWIDTH = titleWidth;
  MAP_TILEHEIGHT = titleHeight;
  // With 10 by 10 tiles of 200 by 100 pixels, half a tile is 1 by 0.5 units and half the map 10 by
  // 5, so the limits become 9.5 and 4.5 either way. A size changed through its field alone leaves
  // them as they were until the next Init.
  const Vector2 reach = HalfMap() - Vector2(kInset, kInset);
  _Limit = {-reach.x, reach.x, -reach.y, reach.y};
}

Vector2 MarchMapMgr::HalfTile() const { return Vector2(MAP_TILEWIDTH, MAP_TILEHEIGHT) / (2 * kPixelsPerUnit); }

// Clamps to the box first, then to the slanted edge. On the 10 by 10 map of Init's example, x 15
// and z 0 lie at (5, 5) from the centre; the box cuts z to 4.5, the edge allows 100 * 4.5 / 200 =
// 2.25, and the result is x 15, z -2.75.
Vector3 MarchMapMgr::MapBorderLimit(Vector3 pos) const {
  const Vector2 half = HalfMap();
  // Where the bounds cross, the lower one holds a point below it and the upper one any other.
  const float x = engine::Clamp(pos.x - half.x, _Limit.x, _Limit.y);
  float z = engine::Clamp(pos.z + half.y, _Limit.z, _Limit.w);
  // The width is 0 until Init has run, and the edge's slope divides by it.
  if (MAP_TILEWIDTH != 0) {
    // The edge on the point's own side of the middle, which lies beyond the middle on a map narrower than a tile.
    const float reach = MAP_TILEHEIGHT * (half.x - kInset - std::abs(x)) / MAP_TILEWIDTH;
    if (z > 0 && z > reach)
      z = reach;
    else if (z < 0 && z < -reach)
      z = -reach;
  }
  return {x + half.x, pos.y, z - half.y};
}

Vector2 MarchMapMgr::ConvertGameToCamera(int gameCoorX, int gameCoorY) const {
  const auto x = static_cast<float>(gameCoorX);
  const auto y = static_cast<float>(gameCoorY);
  return Vector2::Scale(HalfTile(), {x - y + m_nMaxWidth, -(x + y)});
}

void MarchMapCamera::Start() {
  Camera3D::Start();
  // The first repeat comes a whole period later, so the direct call below makes the opening
  // report. A period of 0 or less leaves only that one.
  if (m_viewChangeSec > 0) InvokeRepeating([this] { ViewChangeSec(); }, m_viewChangeSec, m_viewChangeSec);
  ViewChangeSec();
}

void MarchMapCamera::ViewChangeSec() { LuaFun::WorldMapViewChangeSec().Call(); }
void MarchMapCamera::ViewChangeFrame() { LuaFun::WorldMapViewChangeFrame().Call(); }

void MarchMapCamera::Move(float offsetX, float offsetY) {
  // The camera travels against the offset, so the map appears to follow it. OffsetsFor is the
  // inverse and has to change along with these signs.
  if (IsCanMoved) ShiftBy({-offsetX, 0, -offsetY});
}

void MarchMapCamera::ShiftBy(Vector3 travel) const {
  const Vector3 to = transform().position() + travel;
  // Without a map the camera goes wherever it is sent.
  PlaceAt(m_pWorldMap ? m_pWorldMap->MapBorderLimit(to) : to);
}

void MarchMapCamera::OnDrag(Vector3 /*pos*/) {
  if (!_DragObj) return;
  const Vector3 held = _DragObj->transform().position();
  const Vector3 seenAt = _Camera->WorldToScreenPoint(held);
  // Viewport point (1, 1) is the top right corner in pixels. On a screen of 1920 by 1080 the
  // default margins hold the object between x 100 and 1820 and y 200 and 880.
  const Vector2 corner(_Camera->ViewportToScreenPoint(Vector3::one()));
  const Vector2 inside =
      Vector2::Min(Vector2::Max(Vector2(seenAt), m_ScreenMargin.position()), corner - m_ScreenMargin.size());
  // The held point is unprojected at the object's own depth. An object at x 1870 moves the camera
  // right by the world distance of 50 pixels, and one inside the margins gives no travel.
  ShiftBy(held - _Camera->ScreenToWorldPoint(Vector3(inside, seenAt.z)));
}

void MarchMapCamera::OnClick(Transform& obj) {
  LuaFun::MarchMapClick().Call(&obj, Vector3(GestureReader::PointerPosition()), -1);
}

void MarchMapMgr::Describe(meta::Class<MarchMapMgr, MapMgr>& c) {
  c.Publish("Game.March");
  c.Field<&MarchMapMgr::m_nWorldMapCamera>("m_nWorldMapCamera", Saved | Script);
  c.Field<&MarchMapMgr::m_nMapLineRoot>("m_nMapLineRoot", Saved | Script);
  c.Field<&MarchMapMgr::m_nMapArmyRoot>("m_nMapArmyRoot", Saved | Script);
  c.Field<&MarchMapMgr::m_nMapSkyRoot>("m_nMapSkyRoot", Saved | Script);
  c.Field<&MarchMapMgr::m_nMaxWidth>("m_nMaxWidth", Saved | Script);
  c.Field<&MarchMapMgr::m_nMaxHeight>("m_nMaxHeight", Saved | Script);
  c.Field<&MarchMapMgr::MAP_TILEWIDTH>("MAP_TILEWIDTH", Saved | Script);
  c.Field<&MarchMapMgr::MAP_TILEHEIGHT>("MAP_TILEHEIGHT", Saved | Script);
  // The cast picks the overload with four sizes, since the class also brings in those of MapMgr.
  c.Method<static_cast<void (MarchMapMgr::*)(float, float, float, float)>(&MarchMapMgr::Init)>("Init");
  c.Method<&MarchMapMgr::MapBorderLimit>("MapBorderLimit");
  c.Method<&MarchMapMgr::ConvertGameToCamera>("ConvertGameToCamera");
}

void MarchMapCamera::Describe(meta::Class<MarchMapCamera, Camera3D>& c) {
  c.Publish("Game.March");
  c.Field<&MarchMapCamera::m_pWorldMap>("m_pWorldMap", Saved | Script);
  c.Field<&MarchMapCamera::m_ScreenMargin>("m_ScreenMargin", Saved);
  c.Field<&MarchMapCamera::m_viewChangeSec>("m_viewChangeSec", Saved | Script);
  c.Field<&MarchMapCamera::m_viewChangeFrame>("m_viewChangeFrame", Saved | Script);
  c.Field<&MarchMapCamera::IsCanMoved>("IsCanMoved", Saved | Script);
}

}  // namespace game
