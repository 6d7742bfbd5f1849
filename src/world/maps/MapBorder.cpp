/*
 * Animates an outline by moving eight corners of a plane's mesh. A routine grows it from 0 to the
 * requested size, holds it there and begins again. PlaySize on an inactive object only records the
 * size and the wish to play, which OnEnable then acts on.
 */
#include "world/maps/MapBorder.h"

#include "engine/base/Error.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

constexpr std::size_t kCorners = 8;

}  // namespace

void MapBorder::PlaySize(float size) {
  _Size = size;
  playing_ = true;
  if (!_PlaneCoroutine && gameObject().activeInHierarchy()) Restart();
}

void MapBorder::Stop() {
  playing_ = false;
  StopRoutine(_PlaneCoroutine);
}

void MapBorder::OnEnable() {
  if (playing_) Restart();
}

void MapBorder::Restart() {
  StopRoutine(_PlaneCoroutine);
  _PlaneCoroutine = StartRoutine(Grow(_Size));
}

Routine MapBorder::Grow(float size) {
  for (float current = 0;;) {
    SetSize(current);
    // The exact comparison is reached because std::min returns size itself once the growth would
    // pass it.
    if (current == size) {
      co_await engine::Seconds{waitOnMax};
      current = 0;
    } else {
      current = std::min(current + Time::deltaTime() * speed, size);
      co_await engine::NextFrame{};
    }
  }
}

void MapBorder::SetSize(float size) {
  GizmoPlane& plane = Plane();
  std::vector<Vector3>& corners = plane.vertices;
  if (corners.size() < kCorners) throw engine::Error("MapBorder {}: its plane needs {} vertices", name(), kCorners);
  const Vector2 outer = cellSize * size / 2;
  // Insets y in proportion to the tile, keeping the edges parallel. At size 2 with the default
  // fields, outer is (2.56, 1.28) and inner is (1.96, 0.98).
  const Vector2 inner = outer - Vector2(space, cellSize.x == 0 ? 0 : space * cellSize.y / cellSize.x);
  // Each corner has one coordinate written; the other stays as the plane has it.
  corners[0].y = outer.y;
  corners[1].y = inner.y;
  corners[2].x = outer.x;
  corners[3].x = inner.x;
  corners[4].y = -outer.y;
  corners[5].y = -inner.y;
  corners[6].x = -outer.x;
  corners[7].x = -inner.x;
  plane.Set();
}

void MapBorder::Describe(meta::Class<MapBorder, Component>& c) {
  c.InNamespace("Game.Martch");
  c.Field<&MapBorder::cellSize>("cellSize", Saved);
  c.Field<&MapBorder::speed>("speed", Saved);
  c.Field<&MapBorder::waitOnMax>("waitOnMax", Saved);
  c.Field<&MapBorder::space>("space", Saved);
  c.Property(
      "playSize", Saved, [](MapBorder& self) { return self.playing_ ? self._Size : 0; },
      [](MapBorder& self, float size) {
        self._Size = size;
        self.playing_ = size > 0;
      });
}

}  // namespace game
