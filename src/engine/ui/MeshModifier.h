#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/VertexBuffer.h"

namespace engine {

/// Rewrites the mesh of the graphic on its object each time that is rebuilt. Modifiers run in component order.
class MeshModifier : public UiComponent {
 public:
  virtual void ModifyMesh(VertexBuffer& mesh) = 0;

  static void Describe(meta::Class<MeshModifier, UiComponent>& c);

 protected:
  /// Has the graphic's mesh rebuilt in the next UI phase.
  void SetVerticesDirty();

  void OnEnable() override { SetVerticesDirty(); }
  void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace engine
