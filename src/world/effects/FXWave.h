#pragma once

#include <vector>

#include "core/EngineNames.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace game {

/// Runs sine waves through the heights of its object's own mesh.
class FXWave : public Component {
 public:
  float scale = 2;
  float speed = 2;
  /// One diagonal wave in place of two that cross.
  bool useOriginal = false;
  bool refreshNormals = false;
  /// Inclusive ranges of the vertices that stay still.
  std::vector<Vector2> fixedVertex;

  bool IsFixedVertex(int index) const;

  void Start() override;
  void Update() override;

  static void Describe(meta::Class<FXWave, Component>& c);

 private:
  float HeightAt(Vector3 base) const;

  Ref<engine::Mesh> _Mesh;
  std::vector<Vector3> _BaseHeight;
  std::vector<Vector3> moved_;
};

}  // namespace game
