#pragma once

#include <initializer_list>

#include "core/singletons/BaseBehaviour.h"

namespace game {

/// The managers that a boot starts and a restart cycles, in the order of their start.
enum class CoreSystem { Lua, Network, Resources, Sound, ObjectPools, Emoji, Game };

/// Lets both boot paths order the core managers without knowing their classes, some of which live in higher layers.
/// Each operation walks its list in order, skips an empty slot, and logs a manager that fails and goes on.
class CoreSystems {
 public:
  using List = std::initializer_list<CoreSystem>;

  static constexpr List kStartOrder{CoreSystem::Lua,   CoreSystem::Network,     CoreSystem::Resources,
                                    CoreSystem::Sound, CoreSystem::ObjectPools, CoreSystem::Emoji,
                                    CoreSystem::Game};

  /// Fills a slot with a `MonoSingleton`.
  template <class Manager>
  static void Provide(CoreSystem system) {
    Provide(system, {[]() -> BaseBehaviour* { return Manager::Ins(); }, &Manager::DestroyInstance});
  }

  /// Makes the managers that do not exist yet, which initialises them.
  static void Create(List systems);
  static void Init(List systems);
  static void UnInit(List systems);
  static void Destroy(List systems);

  /// Takes all managers down and brings the same ones up again, within the call.
  static void Restart();

 private:
  struct Slot {
    BaseBehaviour* (*instance)() = nullptr;
    void (*destroy)() = nullptr;
  };
  struct Slots;

  static void Provide(CoreSystem system, Slot slot);
  static void ForEach(List systems, void (*step)(const Slot&));
};

}  // namespace game
