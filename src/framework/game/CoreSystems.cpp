/*
 * Keeps one pair of functions for each core manager and runs a step over a list of them. The
 * public operations differ only in the step they hand to `ForEach`, which works in the order of
 * the list given.
 */
#include "framework/game/CoreSystems.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace game {

struct CoreSystems::Slots : std::map<CoreSystem, Slot> {};

void CoreSystems::Provide(CoreSystem system, Slot slot) { engine::Service<Slots>()[system] = slot; }

void CoreSystems::Create(List systems) {
  ForEach(systems, [](const Slot& slot) { slot.instance(); });
}

void CoreSystems::Init(List systems) {
  ForEach(systems, [](const Slot& slot) {
    if (BaseBehaviour* manager = slot.instance()) manager->Init();
  });
}

void CoreSystems::UnInit(List systems) {
  ForEach(systems, [](const Slot& slot) {
    if (BaseBehaviour* manager = slot.instance()) manager->UnInit();
  });
}

void CoreSystems::Destroy(List systems) {
  ForEach(systems, [](const Slot& slot) { slot.destroy(); });
}

void CoreSystems::Restart() {
  using enum CoreSystem;
  // Game goes first, while the managers it uses are still up. Nothing is destroyed here, so `Init`
  // meets the same instances.
  UnInit({Game, Network, Lua, Resources, Sound, ObjectPools, Emoji});
  Init(kStartOrder);
}

void CoreSystems::ForEach(List systems, void (*step)(const Slot&)) {
  const Slots& slots = engine::Service<Slots>();
  for (const CoreSystem system : systems) {
    // Each step is guarded by itself, so one failure does not keep the later managers from their
    // turn.
    if (slots.contains(system)) engine::Guarded([&] { step(slots.at(system)); });
  }
}

}  // namespace game
