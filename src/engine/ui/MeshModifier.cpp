/*
 * Passes a modifier's request for a new mesh to the graphic on the same object; without a graphic,
 * nothing happens.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/meta/Class.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void MeshModifier::SetVerticesDirty() {
  if (Graphic* graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void MeshModifier::Describe(meta::Class<MeshModifier, UiComponent>& c) {
  c.Publish("Engine");
  c.Method<&MeshModifier::ModifyMesh>("ModifyMesh");
}

}  // namespace engine
