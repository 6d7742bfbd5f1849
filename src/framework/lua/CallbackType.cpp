/*
 * Publishes a named type whose `New` hands back the Lua function it is given, with an empty struct
 * as the native type.
 */
#include "framework/lua/CallbackType.h"

#include "engine/meta/Class.h"

namespace game {
namespace {

struct CallbackType {};

}  // namespace

void PublishCallbackType(std::string_view owner, std::string_view name) {
  meta::Class<CallbackType> c(meta::AddType(typeid(CallbackType), nullptr));
  c.Name(name);
  c.Publish(owner);
  c.Static("New", [](lua::Function callback) { return callback; });
}

}  // namespace game
