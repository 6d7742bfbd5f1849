#include "engine/meta/Object.h"

#include <vector>

#include "engine/meta/Class.h"

namespace engine {
namespace {

detail::Slot emptySlot{};
std::uint32_t firstFree = 0;

bool deferring = false;
std::vector<std::unique_ptr<Object>> buried;

/// Never destroyed: objects with static storage retire in their destructors, whenever those run.
std::vector<detail::Slot>& Table() {
  static auto* const table = std::make_unique<std::vector<detail::Slot>>(1).release();
  return *table;
}

std::uint32_t TakeSlot() {
  if (firstFree != 0) return std::exchange(firstFree, detail::slots[firstFree].nextFree);
  Table().emplace_back();
  detail::slots = Table().data();
  return static_cast<std::uint32_t>(Table().size() - 1);
}

}  // namespace

detail::Slot* detail::slots = &emptySlot;

Handle Object::handle() const {
  if (!alive()) return {};
  if (slot_ == 0) {
    slot_ = TakeSlot();
    detail::slots[slot_].object = const_cast<Object*>(this);
  }
  return {slot_, detail::slots[slot_].generation};
}

const meta::Type* Object::type() const {
  if (type_ == nullptr) type_ = meta::FindType(typeid(*this));
  return type_;
}

void Object::Retire() {
  const std::uint32_t slot = std::exchange(slot_, kRetired);
  if (slot == 0 || slot == kRetired) return;
  detail::slots[slot] = {nullptr, detail::slots[slot].generation + 1, std::exchange(firstFree, slot)};
}

void Bury(std::unique_ptr<Object> object) {
  if (!object) return;
  object->Retire();
  if (deferring) buried.push_back(std::move(object));
}

std::shared_ptr<Object> Share(std::unique_ptr<Object> object) {
  std::shared_ptr<Object> shared(object.release(), [](Object* last) { Bury(std::unique_ptr<Object>(last)); });
  shared->self_ = shared;
  return shared;
}

Graveyard::Graveyard() { deferring = true; }

Graveyard::~Graveyard() {
  Clear();
  deferring = false;
}

void Graveyard::Clear() {
  // By index: a destructor may bury more.
  for (std::size_t i = 0; i < buried.size(); ++i) std::exchange(buried[i], nullptr).reset();
  buried.clear();
}

void Object::Describe(meta::Class<Object>& c) {
  c.Publish("Engine");
  // As values, destroyed objects are nil: this is the one thing a script may still ask of them.
  c.Method("Equals", [](const lua::Value& self, const lua::Value& other) { return self == other; });
}

}  // namespace engine
