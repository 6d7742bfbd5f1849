#pragma once

#include <string>
#include <string_view>

#include "engine/meta/Type.h"

namespace game {

/// What every manager can do. A restart runs the pair on the managers in place.
class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Init() = 0;
  virtual void UnInit() = 0;
};

namespace detail {

/// The name of the Lua table of a manager's singleton base, such as "MonoSingleton_ClientFramework_GameManager".
std::string SingletonTableName(std::string_view base, const meta::Type& manager);

/// Names a singleton base after its manager, and tells whether scripts see that manager. A base of one that they do
/// not see describes nothing further, so that an instance found by class name shows them nothing either.
template <class Manager, class Own, class Base>
bool NameSingleton(meta::Class<Own, Base>& c, std::string_view base) {
  const meta::Type& manager = meta::TypeOf<Manager>();
  c.Name(SingletonTableName(base, manager));
  return manager.published;
}

/// Describes what both singleton bases share but `Ins`, and publishes the base, after `NameSingleton` said yes.
template <class Own, class Base>
void DescribeSingleton(meta::Class<Own, Base>& c) {
  c.template Static<&Own::HasInstance>("HasInstance");
  c.template Static<&Own::DestroyInstance>("DestroyInstance");
  c.template Method<&Own::DestroySelf>("DestroySelf");
  c.template Method<&Own::Init>("Init");
  c.template Method<&Own::UnInit>("UnInit");
  c.Publish("Game.Helper");
}

}  // namespace detail
}  // namespace game
