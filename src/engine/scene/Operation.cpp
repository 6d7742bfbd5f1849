/*
 * Describes operations to the meta system; both properties are given a getter only.
 */
#include "engine/scene/Operation.h"

#include "engine/meta/Class.h"

namespace engine {

void Operation::Describe(meta::Class<Operation, Object>& c) {
  c.Publish("Engine");
  c.Property<&Operation::isDone>("isDone");
  c.Property<&Operation::progress>("progress");
}

}  // namespace engine
