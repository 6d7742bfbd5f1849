#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Ground that reaches from its object's origin along +x and +z, raised by the red of a heightmap.
/// Its texture and lightmap coordinates run from 0 to 1 over the whole of it.
class Terrain : public Renderer {
 public:
  /// Without one it is flat.
  const AssetRef<Texture>& heightmap() const { return heightmap_; }
  void setHeightmap(const AssetRef<Texture>& heightmap);
  /// Its width, the height of full red, and its length.
  Vector3 size() const { return size_; }
  void setSize(Vector3 size);

  Bounds bounds() const override;
  void Submit(DrawQueue& queue) override;

  static void Describe(meta::Class<Terrain, Renderer>& c);

 private:
  AssetRef<Mesh> BuildMesh() const;

  AssetRef<Texture> heightmap_;
  Vector3 size_{100, 10, 100};
  AssetRef<Mesh> mesh_;
};

}  // namespace engine
