/*
 * Publishes the view component's class description under "ClientFramework".
 */
#include "framework/facade/View.h"

#include "engine/meta/Class.h"

namespace game {

void View::Describe(meta::Class<View, engine::Component>& c) { c.Publish("ClientFramework"); }

}  // namespace game
