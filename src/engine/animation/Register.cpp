/*
 * Registers the animation components and makes PrepareModel the importer of ".glb" files, for
 * scene objects, meshes, materials, textures and animation clips.
 */
#include "engine/Register.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/model/ModelImporter.h"
#include "engine/animation/skeleton/UiSkeleton.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RegisterAnimation() {
  meta::Register<Animation, Animator, UiSkeleton>();
  Importers::Add<SceneObject, Mesh, Material, Texture, AnimationClip>({".glb"}, PrepareModel);
}

}  // namespace engine
