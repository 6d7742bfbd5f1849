/*
 * Keeps raw pointers to tickable objects in an engine service and walks them once a frame.
 * Detaching only nulls an entry, so indexes stay valid during the walk; the next `Tick` removes
 * the nulls before it starts.
 */
#include "core/frame/TickTools.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

struct TickList {
  // Until the first tick no real time exceeds this, so `IsTimeout` stays false.
  double frameStartTime = std::numeric_limits<double>::max();
  /// A detached entry is null until the next tick begins.
  std::vector<ITickable*> items;
};

TickList& List() { return engine::Service<TickList>(); }

}  // namespace

ITickable::~ITickable() {
  // Looks the list up without `List()`, as an object may be destroyed when there is no list. Every
  // entry is nulled, since it may be attached twice.
  if (auto* list = engine::FindService<TickList>()) {
    std::replace(list->items.begin(), list->items.end(), this, static_cast<ITickable*>(nullptr));
  }
}

void TickTools::AttachTick(ITickable* tickable) {
  if (tickable != nullptr) List().items.push_back(tickable);
}

void TickTools::DetachTick(ITickable* tickable) {
  auto& items = List().items;
  // Clears the first entry only; an object attached twice is still ticked once.
  if (const auto found = std::find(items.begin(), items.end(), tickable); found != items.end()) *found = nullptr;
}

void TickTools::Tick(float deltaTime) {
  TickList& list = List();
  list.frameStartTime = engine::Time::realtimeSinceStartup();
  std::erase(list.items, nullptr);
  const std::size_t count = list.items.size();
  // Indexes survive a reallocation when a callee attaches something, and `count` leaves the
  // newcomers for the next frame. The second bound matters if the list shrinks during the walk, as
  // a nested `Tick` could make it.
  for (std::size_t i = 0; i < std::min(count, list.items.size()); ++i) {
    if (list.items[i] != nullptr) list.items[i]->Tick(deltaTime);
  }
}

bool TickTools::IsTimeout(float timeout) {
  return engine::Time::realtimeSinceStartup() > List().frameStartTime + timeout;
}

}  // namespace game
