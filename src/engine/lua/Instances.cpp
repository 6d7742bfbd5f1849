// Native objects and records as Lua userdata.
#include <memory>

#include "engine/lua/Binding.h"

namespace lua {
namespace {

using engine::Object;

/// Begins every userdata of ours. Testing the mark is much quicker than comparing metatables, and scripts have no way
/// to write the bytes of a userdata.
struct Box {
  static constexpr std::uint64_t kMark = 0x9e3779b97f4a7c15;

  std::uint64_t mark = kMark;
  const meta::Type* type;

  // The content starts right behind the header, which is why PushBox allocates sizeof(Box) on top
  // of the size it is given.
  void* record() { return this + 1; }
  engine::AssetRef<Object>& object() { return *static_cast<engine::AssetRef<Object>*>(record()); }
};

Box* BoxAt(lua_State* L, int index) {
  auto* box = static_cast<Box*>(lua_touserdata(L, index));
  // The length is tested before the mark is read, since a foreign userdata may be shorter than a
  // Box. It also rules out light userdata, whose length is 0.
  return box && lua_objlen(L, index) >= sizeof(Box) && box->mark == Box::kMark ? box : nullptr;
}

/// Pushes a userdata whose content `fill` constructs.
template <class Fill>
void PushBox(lua_State* L, const meta::Type& type, std::size_t size, const Fill& fill) {
  PushMetatable(L, type);
  // The mark stays 0 until the content is complete. If fill throws, BoxAt does not recognise the
  // userdata, and without a metatable no finaliser runs on unfinished content.
  Box* box = std::construct_at(static_cast<Box*>(lua_newuserdata(L, sizeof(Box) + size)), Box{0, &type});
  fill(box->record());
  box->mark = Box::kMark;
  // Moves the userdata below its metatable, so that setting the metatable pops that and leaves the
  // userdata on top.
  lua_insert(L, -2);
  lua_setmetatable(L, -2);
}

}  // namespace

const meta::Type* TypeAt(lua_State* L, int index) {
  const Box* box = BoxAt(L, index);
  return box ? box->type : nullptr;
}

bool IsInstance(lua_State* L, int index, const meta::Type& type) {
  const Box* box = BoxAt(L, index);
  return box && box->type->IsA(type);
}

void* InstanceAt(lua_State* L, int index) {
  Box* box = BoxAt(L, index);
  if (box == nullptr) return nullptr;
  // Null can mean a destroyed object as well as no box at all; TypeAt tells the two apart. For an
  // object the void* is an Object*, and must be cast back to that first.
  return box->type->isObject ? box->object().get() : box->record();
}

void* ToInstance(lua_State* L, int index, const meta::Type& type) {
  Box* box = BoxAt(L, index);
  if (box == nullptr || !box->type->IsA(type)) Reject(L, index, type.fullName());
  if (!type.isObject) return box->record();
  Object* object = box->object().get();
  if (object == nullptr) throw Mismatch(index, fmt::format("the {} was destroyed", box->type->name));
  return object;
}

void PushObject(lua_State* L, const Object* object, const meta::Type& known) {
  if (object == nullptr || !object->alive()) return lua_pushnil(L);
  const engine::Handle handle = object->handle();
  const auto slot = static_cast<int>(handle.slot);
  lua_rawgeti(L, LUA_REGISTRYINDEX, Runtime::Of(L).kept().objects);
  lua_rawgeti(L, -1, slot);
  // Reusing the userdata keeps one object equal to itself in scripts. The entry may be missing, or
  // belong to an earlier object of the same slot, so the whole handle is compared.
  if (Box* box = BoxAt(L, -1); box == nullptr || box->object().handle() != handle) {
    lua_pop(L, 1);
    // Held before Lua allocates: a collection may let go of the last other holder.
    engine::AssetRef<Object> held(const_cast<Object*>(object));
    PushBox(L, object->type() ? *object->type() : known, sizeof held,
            [&](void* place) { std::construct_at(static_cast<engine::AssetRef<Object>*>(place), std::move(held)); });
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, slot);
  }
  // Only the object table and the userdata are left here; the userdata takes the table's place, so
  // the stack grows by one.
  lua_replace(L, -2);
}

void PushRecord(lua_State* L, const void* record, const meta::Type& type) {
  // Each push makes a new userdata with its own copy, so a script's changes do not reach the
  // original record.
  PushBox(L, type, type.record->size, [&](void* place) { type.record->copyTo(place, record); });
}

int CollectInstance(lua_State* L) {
  Box* box = BoxAt(L, 1);
  if (box == nullptr) return 0;
  // Cleared before the content is destroyed: a second call, or a script that still holds the
  // userdata, then finds no box instead of dead content.
  box->mark = 0;
  if (box->type->isObject) {
    std::destroy_at(&box->object());
  } else if (box->type->record->destroy) {
    box->type->record->destroy(box->record());
  }
  return 0;
}

int InstanceToString(lua_State* L) {
  const meta::Type* type = TypeAt(L, 1);
  luaL_argcheck(L, type != nullptr, 1, "not a native value");
  const void* instance = InstanceAt(L, 1);
  const std::string name = type->fullName();
  instance ? lua_pushfstring(L, "%s: %p", name.c_str(), instance) : lua_pushfstring(L, "%s: destroyed", name.c_str());
  return 1;
}

}  // namespace lua
