/*
 * Publishes the mask's class, which registers no properties of its own.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/meta/Class.h"

namespace engine {

void RectMask2D::Describe(meta::Class<RectMask2D, UiComponent>& c) { c.Publish("Engine"); }

}  // namespace engine
