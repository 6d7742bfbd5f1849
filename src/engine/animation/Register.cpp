#include "engine/Register.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RegisterAnimation() { meta::Register<Animation, Animator, ParticleSystem>(); }

}  // namespace engine
