/*
 * Registers `Sequence`, with `Tween` as its base, as a described class.
 */
#include "engine/Register.h"

#include "engine/tween/Sequence.h"

namespace engine {

void RegisterTweens() { meta::Register<Sequence, Tween>(); }

}  // namespace engine
