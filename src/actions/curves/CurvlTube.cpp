/*
 * Builds a closed tube mesh along the path's sampled points. `GenerateMeshFilters` refreshes the
 * points, lets `CalValidForward` derive an angle, a tangent and a normal for each, and sets one
 * ring of vertices around every point. `TubeTriangles` then joins the rings and closes both ends.
 * The three lists run parallel to `curvePoints`, so one index serves as point and ring alike. A
 * normal means something only where the path bends, which is why its readers test the angle first.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/curves/CurvlData.h"
#include "engine/base/Error.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

Vector3 Across(Vector3 a, Vector3 b) { return Vector3::Cross(a, b).normalized(); }

/// `direction` or its opposite, whichever lies nearer to `guide`.
Vector3 Facing(Vector3 direction, Vector3 guide) { return Vector3::Dot(direction, guide) < 0 ? -direction : direction; }

/// Where the first ring begins: at the normal of the first bend, so that the tube does not twist on its way there.
Vector3 FirstRadial(const std::vector<float>& angles, const std::vector<Vector3>& normals, Vector3 tangent) {
  // The first point with a real bend decides: with angles 180, 180 and 90 the result is
  // `normals[2]`.
  for (std::size_t index = 0; index < angles.size(); ++index) {
    if (!CurvlData::IsTwoVectorParallel(angles[index])) return normals[index];
  }
  // A path without a bend has no normal of its own, so an axis that is not parallel to the tangent
  // supplies a perpendicular. A tangent along up falls through to forward.
  for (const Vector3 axis : {Vector3::up(), Vector3::forward()}) {
    if (!CurvlData::IsTwoVectorParallel(axis, tangent)) return Across(axis, tangent);
  }
  return Across(Vector3::right(), tangent);
}

/// For rings of `sides` + 1 vertices each, which the centres of the two caps follow.
std::vector<int> TubeTriangles(int rings, int sides) {
  // With 3 rings of 4 sides the rings fill the indices 0 to 14, and the cap centres are 15 and 16.
  const int startCentre = rings * (sides + 1);
  std::vector<int> triangles;
  for (int ring = 0; ring < rings - 1; ++ring) {
    for (int side = 0; side < sides; ++side) {
      const int here = ring * (sides + 1) + side;
      const int ahead = here + sides + 1;
      // Two triangles make one face. With 4 sides the first face has `here` 0 and `ahead` 5, which
      // gives 0, 1, 6 and 0, 6, 5.
      triangles.insert(triangles.end(), {here, here + 1, ahead + 1, here, ahead + 1, ahead});
      // The caps run along their rim edges against the direction of the adjoining faces, so that
      // the whole surface is wound one way. With only two rings, ring 0 gets both caps.
      if (ring == 0) triangles.insert(triangles.end(), {startCentre, here + 1, here});
      if (ring == rings - 2) triangles.insert(triangles.end(), {startCentre + 1, ahead, ahead + 1});
    }
  }
  return triangles;
}

}  // namespace

void CurvlData::CalValidForward(std::vector<float>& angleLst, std::vector<Vector3>& tangentLst,
                                std::vector<Vector3>& forwardLst) const {
  const auto direction = [this](int from, int to) { return (curvePoints[to] - curvePoints[from]).normalized(); };
  const int last = curvePointCount - 1;
  // Two points form a straight line: the angle is 180 and the normal is a mere filler that keeps
  // the lists equally long.
  if (last == 1) {
    angleLst.insert(angleLst.end(), 2, 180);
    tangentLst.insert(tangentLst.end(), 2, direction(0, 1));
    forwardLst.insert(forwardLst.end(), 2, Vector3::right());
  }
  // This also ends the case of two points. With fewer, the lists stay as they came.
  if (last < 2) return;

  for (int index = 0; index <= last; ++index) {
    // The two ends take the bend of the point beside them.
    const int corner = std::clamp(index, 1, last - 1);
    const Vector3 back = direction(corner, corner - 1);
    const Vector3 ahead = direction(corner, corner + 1);
    const float angle = Vector3::Angle(back, ahead);
    Vector3 normal = Across(back, ahead);
    // The joint of two segments may stand in the line twice, with nothing ahead of the first.
    Vector3 tangent = index == 0 || ahead == Vector3::zero() ? -back : ahead;
    if (index == corner) {
      // The cross product changes sign when the path bends the other way. Turning the normal
      // towards the one before it keeps an inner ring from jumping by half a turn.
      normal = Facing(normal, forwardLst.back());
      // At a bend the ring stands midway between both directions. Coming in along (1, 0, 0) and
      // leaving along (0, 1, 0) gives a tangent of about (0.71, 0.71, 0).
      if (!IsTwoVectorParallel(angle)) tangent = Facing(Across(normal, (back + ahead).normalized()), ahead);
    }
    angleLst.push_back(angle);
    tangentLst.push_back(tangent);
    forwardLst.push_back(normal);
  }
}

void CurvlData::GenerateMeshFilters(engine::MeshFilter& meshfilter, int segOfCircle, float radius) {
  if (segOfCircle < 1) throw engine::Error("A tube cannot have {} sides", segOfCircle);
  SyncTransformDataToTransNode();
  CreateCurvlPoints(false);
  // With fewer than two points the mesh keeps its former content.
  if (curvePointCount < 2) return;
  std::vector<float> angles;
  std::vector<Vector3> tangents;
  std::vector<Vector3> normals;
  CalValidForward(angles, tangents, normals);

  // The texture goes round once, and is as long as it is wide.
  const float texturePerUnit = radius == 0 ? 0 : 1 / (radius * 2 * std::numbers::pi_v<float>);
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  Vector2 ringUv;
  Vector3 radial = FirstRadial(angles, normals, tangents[0]);
  for (int ring = 0; ring < curvePointCount; ++ring) {
    const Vector3 centre = curvePoints[ring];
    const Vector3 previous = radial;
    // On a straight stretch the radial of the ring before carries on, since the normal there gives
    // no direction.
    if (!IsTwoVectorParallel(angles[ring])) radial = normals[ring];
    engine::DebugLines::Add(centre, centre + radial * (radius * 2), Color::green());
    if (ring > 0) {
      const float advance = Vector3::Distance(centre, curvePoints[ring - 1]) * texturePerUnit;
      // A twist between two rings shifts the texture sideways as well as along; without one the
      // tangent is 0 and `x` stays.
      ringUv = ringUv + Vector2(std::tan(Vector3::Angle(previous, radial) * engine::kDeg2Rad), 1) * advance;
    }
    for (int side = 0; side <= segOfCircle; ++side) {
      const float share = static_cast<float>(side) / static_cast<float>(segOfCircle);
      // The last vertex repeats the first so that the texture can end at 1 where it began at 0.
      // Turning it by 0 instead of 360 puts both in exactly the same place: 4 sides give 0, 90,
      // 180, 270 and 0 degrees.
      const Quaternion turn = Quaternion::AngleAxis(side == segOfCircle ? 0 : 360 * share, tangents[ring]);
      vertices.push_back(centre + turn * radial * radius);
      uv.emplace_back(ringUv.x + share, ringUv.y);
    }
  }
  // The centres must come last and in this order, because `TubeTriangles` counts on it.
  vertices.insert(vertices.end(), {curvePoints[0], curvePoints[curvePointCount - 1]});
  uv.insert(uv.end(), {Vector2(0.5F, 0), Vector2(ringUv.x + 0.5F, ringUv.y)});

  engine::Mesh& mesh = *meshfilter.mesh();
  mesh.setVertices(vertices);
  mesh.setTriangles(TubeTriangles(curvePointCount, segOfCircle));
  mesh.setUv(uv);
  mesh.RecalculateNormals();
}

}  // namespace game
