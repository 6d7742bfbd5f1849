/*
 * Finds the pairs of colliders that overlap, at least one of each pair being a trigger, and
 * reports how the set has changed since the last step. Each step collects the shapes anew, sweeps
 * them from left to right and compares the contacts with the stored ones. Callbacks run only after
 * the search is complete, so the plain pointers in a Body are never used while they run; contacts
 * hold a Ref instead.
 */
#include "engine/physics/Triggers.h"

#include <bit>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Body {
  std::uint64_t key;
  Collider* collider;
  Shape shape;
  Bounds bounds;
};

/// From left to right. Empty when there is no trigger, so that a scene without one pays for no shapes.
std::vector<Body> CollectBodies() {
  auto& colliders = Service<Roster<Collider>>();
  bool anyTrigger = false;
  colliders.ForEach([&](const Collider& collider) { anyTrigger = anyTrigger || collider.isTrigger; });
  if (!anyTrigger) return {};

  std::vector<Body> bodies;
  bodies.reserve(colliders.size());
  colliders.ForEach([&](Collider& collider) {
    const std::optional<Shape> shape = collider.shape();
    if (shape) bodies.push_back({std::bit_cast<std::uint64_t>(collider.handle()), &collider, *shape, BoundsOf(*shape)});
  });
  std::sort(bodies.begin(), bodies.end(),
            [](const Body& a, const Body& b) { return a.bounds.min().x < b.bounds.min().x; });
  return bodies;
}

enum class Change { Enter, Exit };

// A callback may destroy either collider, so both are checked again before each listener and
// before the event.
void Tell(Collider& collider, Collider& other, Change change) {
  const auto bothAlive = [&] { return collider.alive() && other.alive(); };
  if (!collider.alive()) return;
  collider.gameObject().ForEachComponent<TriggerListener>([&](TriggerListener& listener) {
    if (!bothAlive()) return;
    Guarded([&] { change == Change::Enter ? listener.OnTriggerEnter(other) : listener.OnTriggerExit(other); });
  });
  if (bothAlive()) (change == Change::Enter ? collider.onTriggerEnter : collider.onTriggerExit)(other);
}

// When either Ref gives null, neither side is told, not even of an exit.
void Announce(Collider* first, Collider* second, Change change) {
  if (first == nullptr || second == nullptr) return;
  Tell(*first, *second, change);
  Tell(*second, *first, change);
}

}  // namespace

Triggers::Contacts Triggers::FindContacts() {
  const std::vector<Body> bodies = CollectBodies();
  Contacts found;
  for (auto a = bodies.begin(); a != bodies.end(); ++a) {
    const float right = a->bounds.max().x;
    // The bodies are sorted by their left side, so the first one that starts beyond `right` ends
    // the search for this body. If it covers x from 0 to 2, one that starts at 1 is tested and one
    // that starts at 3 stops the loop.
    for (auto b = a + 1; b != bodies.end() && b->bounds.min().x <= right; ++b) {
      if (!a->collider->isTrigger && !b->collider->isTrigger) continue;
      if (&a->collider->gameObject() == &b->collider->gameObject()) continue;
      if (a->bounds.Intersects(b->bounds) && Overlap(a->shape, b->shape)) {
        found.emplace(std::minmax(a->key, b->key), Contact{a->collider, b->collider});
      }
    }
  }
  return found;
}

// The new contacts are stored before anyone is told, and exits go out before enters. Once the last
// trigger is gone the new set is empty, and the remaining contacts end with an exit.
void Triggers::Step() {
  const Contacts before = std::exchange(contacts_, FindContacts());
  for (const auto& [key, contact] : before) {
    if (!contacts_.contains(key)) Announce(contact.first, contact.second, Change::Exit);
  }
  for (const auto& [key, contact] : contacts_) {
    if (!before.contains(key)) Announce(contact.first, contact.second, Change::Enter);
  }
}

}  // namespace engine
