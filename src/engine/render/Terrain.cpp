/*
 * Builds a grid mesh from a heightmap when it is first submitted, and keeps it until a setter
 * drops it.
 */
#include "engine/render/Terrain.h"

#include "engine/base/Error.h"
#include "engine/meta/Class.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kMostCells = 128;

}  // namespace

void Terrain::setHeightmap(const AssetRef<Texture>& heightmap) {
  heightmap_ = heightmap;
  // Setting the same texture again also drops the mesh, which is how pixels changed since then
  // reach the ground.
  mesh_ = nullptr;
}

void Terrain::setSize(Vector3 size) {
  // A NaN or infinite side fails the first test, a negative one the second.
  if (!size.IsFinite() || size != Vector3::Abs(size)) throw Error("A terrain's size must be finite and not negative");
  size_ = size;
  mesh_ = nullptr;
}

// Needs no mesh: red lies between 0 and 1, so the heights stay within the size.
Bounds Terrain::bounds() const { return Bounds::MinMax({}, size_).Transformed(transform().localToWorldMatrix()); }

void Terrain::Submit(DrawQueue& queue) {
  if (!mesh_) mesh_ = BuildMesh();
  SubmitMesh(queue, *mesh_);
}

AssetRef<Mesh> Terrain::BuildMesh() const {
  const Vector2 lastPixel = heightmap_ ? heightmap_->size() - Vector2::one() : Vector2();
  // A side of 65 pixels gives 64 cells, one for each step between pixels. One of 513 is capped at
  // 128 cells of four steps each, and no heightmap gives a single cell.
  const auto cells = [&](int axis) { return Clamp(ToInt(lastPixel[axis]), 1, kMostCells); };
  MeshBuilder builder;
  builder.AddGrid(cells(0), cells(1), [&](Vector2 uv) {
    const Vector2 pixel = Vector2::Scale(uv, lastPixel);
    const float height = heightmap_ ? heightmap_->GetPixel(RoundToInt(pixel.x), RoundToInt(pixel.y)).r : 0;
    return Vector3::Scale({uv.x, height, uv.y}, size_);
  });
  return builder.Build("Terrain");
}

void Terrain::Describe(meta::Class<Terrain, Renderer>& c) {
  c.Publish("Engine");
  c.Property<&Terrain::heightmap, &Terrain::setHeightmap>("heightmap", Saved | Script);
  c.Property<&Terrain::size, &Terrain::setSize>("size", Saved | Script);
}

}  // namespace engine
