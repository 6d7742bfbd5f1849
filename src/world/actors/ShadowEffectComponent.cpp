/*
 * Writes the actor's position, the light's direction and fixed shadow settings into the actor's
 * recorded materials at each update, so that the shadow follows both as they move.
 */
#include "world/actors/ShadowEffectComponent.h"

#include "world/actors/ActorBehaviour.h"

namespace game {

void ShadowEffectComponent::OnUse() {
  LogicComponent::OnUse();
  mLight = nullptr;
}

void ShadowEffectComponent::_UpdateShader() {
  // A root object implies an actor with a linker, so the loop below can use both untested. Until
  // `RecordMaterials` has run it finds no materials.
  if (!mLight || !gameObject()) return;
  const Vector3 position = gameObject()->transform().position();
  const Vector3 direction = mLight->forward();
  for (const auto& [renderer, materials] : actor->ObjLinker->GetAllMaterials()) {
    for (Material* material : materials) {
      if (material == nullptr) continue;
      material->SetVector("_WorldPos", {position.x, position.y, position.z, 0});
      material->SetVector("_ShadowProjDir", {direction.x, direction.y, direction.z, 0});
      material->SetVector("_ShadowPlane", {0, 1, 0, 0.1F});
      material->SetVector("_ShadowFadeParams", {0, 1.5F, 0.7F, 0});
      material->SetFloat("_ShadowFalloff", 1.35F);
    }
  }
}

}  // namespace game
