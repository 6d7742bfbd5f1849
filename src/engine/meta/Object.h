#pragma once

#include <cstdint>
#include <memory>

#include "engine/meta/Fwd.h"

namespace engine {

/// Names an object without keeping it: a slot of the object table, and which of the slot's tenants is meant.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

/// The base of everything that checked references and scripts can point at. Main thread only.
///
/// Whoever destroys an object through the engine only retires it; its memory goes at the end of the frame. A plain
/// pointer or reference therefore stays safe across any callback, and only what outlasts the frame needs a `Ref`.
class Object {
 public:
  Object() = default;
  /// A copy is another object: references to the original do not follow.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { Retire(); }

  /// False once destroyed.
  bool alive() const { return slot_ != kRetired; }

  /// Takes a slot on first use, so an object that nobody refers to costs none.
  Handle handle() const;

  /// The description of the object's own class, or null when that class has none.
  const meta::Type* type() const;

  /// What a holder must keep for this object to stay; null when it is not shared.
  virtual std::shared_ptr<Object> Keeper() const { return self_.lock(); }

  /// Makes every reference to the object read as null.
  void Retire();

  static void Describe(meta::Class<Object>& c);

 private:
  friend std::shared_ptr<Object> Share(std::unique_ptr<Object> object);

  static constexpr std::uint32_t kRetired = ~0U;

  mutable std::uint32_t slot_ = 0;
  mutable const meta::Type* type_ = nullptr;
  std::weak_ptr<Object> self_;
};

/// Retires an object now and frees it at the end of the frame.
void Bury(std::unique_ptr<Object> object);

/// Puts an object under shared ownership; it is buried when its last holder lets go. See `Make`.
std::shared_ptr<Object> Share(std::unique_ptr<Object> object);

/// While one exists, buried objects wait for `Clear`; without one they are freed at once. The engine has it.
class Graveyard {
 public:
  Graveyard();
  ~Graveyard();
  Graveyard(const Graveyard&) = delete;
  Graveyard& operator=(const Graveyard&) = delete;

  void Clear();
};

namespace detail {

struct Slot {
  Object* object;
  std::uint32_t generation;
  std::uint32_t nextFree;
};

/// The object table. Slot 0 is always empty, so the null handle needs no test of its own.
extern Slot* slots;

}  // namespace detail

/// The object that a handle names, or null when it is gone.
inline Object* Resolve(Handle handle) {
  const detail::Slot& slot = detail::slots[handle.slot];
  return slot.generation == handle.generation ? slot.object : nullptr;
}

}  // namespace engine
