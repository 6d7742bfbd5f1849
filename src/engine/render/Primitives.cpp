/*
 * Builds the primitive meshes from grids, one at its first request, and keeps them for later
 * callers. Flat faces come from a centre and two side vectors, whose order decides which way they
 * look, while the sphere bends a single grid. `Mesh::Of` picks the builder and stores its result.
 */
#include <map>

#include "engine/base/Service.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr int kPlaneCells = 10;
constexpr int kSphereColumns = 24;
constexpr int kSphereRows = 16;

struct PrimitiveMeshes {
  std::map<Primitive, AssetRef<Mesh>> meshes;
};

void AddSquare(MeshBuilder& builder, Vector3 centre, Vector3 right, Vector3 up, int cells) {
  builder.AddGrid(cells, cells, [&](Vector2 uv) { return centre + right * (uv.x - 0.5F) + up * (uv.y - 0.5F); });
}

AssetRef<Mesh> BuildQuad() {
  MeshBuilder builder;
  AddSquare(builder, {}, Vector3::right(), Vector3::up(), 1);
  return builder.Build("Quad");
}

AssetRef<Mesh> BuildPlane() {
  MeshBuilder builder;
  AddSquare(builder, {}, Vector3::right() * kPlaneCells, Vector3::forward() * kPlaneCells, kPlaneCells);
  return builder.Build("Plane");
}

AssetRef<Mesh> BuildCube() {
  MeshBuilder builder;
  for (const Vector3 normal :
       {Vector3::back(), Vector3::forward(), Vector3::left(), Vector3::right(), Vector3::up(), Vector3::down()}) {
    // A face that looks up or down needs another up, since the cross product of parallel vectors
    // is zero. For the back face, (0, 0, -1) cross (0, 1, 0) gives +x as its right.
    const Vector3 up = normal.y == 0 ? Vector3::up() : Vector3::forward();
    AddSquare(builder, normal / 2, Vector3::Cross(normal, up), up, 1);
  }
  return builder.Build("Cube");
}

AssetRef<Mesh> BuildSphere() {
  MeshBuilder builder;
  builder.AddGrid(kSphereColumns, kSphereRows, [](Vector2 uv) {
    const float around = uv.x * 2 * kPi;
    const float radius = std::sin(uv.y * kPi);
    // v climbs from the bottom pole to the top; u = 0 lies at +z and u = 0.25 at -x, which puts
    // the front outside.
    return Vector3(-radius * std::sin(around), -std::cos(uv.y * kPi), radius * std::cos(around)) / 2;
  });
  AssetRef<Mesh> sphere = builder.Build("Sphere");
  // The true normals leave no crease at the seam and the poles.
  std::vector<Vector3> normals = sphere->vertices();
  // The points lie half a unit from the centre, so doubling them gives unit normals.
  for (Vector3& normal : normals) normal *= 2;
  sphere->setNormals(normals);
  return sphere;
}

}  // namespace

Mesh& Mesh::Of(Primitive primitive) {
  // Must keep the order of `Primitive`, whose value is the index.
  constexpr std::array kBuilders = {BuildQuad, BuildPlane, BuildCube, BuildSphere};
  AssetRef<Mesh>& mesh = Service<PrimitiveMeshes>().meshes[primitive];
  if (!mesh) mesh = kBuilders.at(static_cast<size_t>(primitive))();
  return *mesh;
}

}  // namespace engine
