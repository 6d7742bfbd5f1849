/*
 * Makes a mesh ripple by rewriting its vertex heights on every update. Start takes the mesh and
 * keeps its vertices at rest; Update computes from that copy and not from the previous result, so
 * offsets do not build up. Without a MeshFilter the mesh stays unset and Update does nothing.
 */
#include "world/effects/FXWave.h"

#include <algorithm>

#include "engine/platform/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool FXWave::IsFixedVertex(int index) const {
  const auto at = static_cast<float>(index);
  return std::any_of(fixedVertex.begin(), fixedVertex.end(),
                     [at](Vector2 range) { return range.x <= at && at <= range.y; });
}

void FXWave::Start() {
  const auto filter = GetComponent<engine::MeshFilter>();
  if (!filter) return;
  _Mesh = filter->mesh();
  _BaseHeight = _Mesh->vertices();
}

float FXWave::HeightAt(Vector3 base) const {
  const double phase = Time::time() * speed + base.y;
  // Halving the sum of two sines keeps both forms between -1 and 1, so a scale of 2 moves a vertex
  // at most 2 from rest.
  const double wave =
      useOriginal ? std::sin(phase + base.x + base.z) : (std::sin(phase + base.x) + std::sin(phase + base.z)) / 2;
  return base.y + scale * static_cast<float>(wave);
}

void FXWave::Update() {
  if (!_Mesh) return;
  // Resets fixed vertices to rest as well.
  moved_ = _BaseHeight;
  for (int i = 0; i < std::ssize(moved_); ++i) {
    if (!IsFixedVertex(i)) moved_[i].y = HeightAt(moved_[i]);
  }
  _Mesh->setVertices(moved_);
  if (refreshNormals) _Mesh->RecalculateNormals();
}

void FXWave::Describe(meta::Class<FXWave, Component>& c) {
  c.Publish("Game.Effect");
  c.Field<&FXWave::scale>("scale", Saved | Script);
  c.Field<&FXWave::speed>("speed", Saved | Script);
  c.Field<&FXWave::useOriginal>("useOriginal", Saved | Script);
  c.Field<&FXWave::refreshNormals>("refreshNormals", Saved | Script);
  c.Field<&FXWave::fixedVertex>("fixedVertex", Saved | Script);
}

}  // namespace game
