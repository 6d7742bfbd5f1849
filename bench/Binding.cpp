/*
 * Compares the engine's Lua binding of a small class with one written against the plain Lua C API.
 * Both reach the same Mover: the global bound goes through the engine's State, byHand through the
 * functions here. For each statement the mark builds two Lua loops that differ only in the object
 * and vector library they name, and limits the ratio of their times. Cases not expected to leave
 * garbage are also checked for allocations and growth of Lua's memory.
 */
#include <lua.hpp>

#include "Marks.h"
#include "engine/Register.h"
#include "engine/lua/State.h"
#include "engine/math/Vector.h"
#include "engine/scene/Engine.h"

namespace {

struct Mover : engine::Object {
  float x = 0;
  float y = 0;
  float z = 0;
  engine::Vector3 place;

  engine::Vector3 Place() const { return place; }
  void SetPlace(engine::Vector3 value) { place = value; }

  void Move(float byX, float byY, float byZ) {
    x += byX;
    y += byY;
    z += byZ;
  }

  static void Describe(meta::Class<Mover, Object>& c) {
    c.Field<&Mover::x>("x", Script);
    c.Method<&Mover::Move>("Move");
    c.Property<&Mover::Place, &Mover::SetPlace>("place", Script);
  }
};

// The same class bound by hand, in the way that Lua's manual shows.

Mover& CheckMover(lua_State* L) { return **static_cast<Mover**>(luaL_checkudata(L, 1, "Mover")); }
float CheckFloat(lua_State* L, int index) { return static_cast<float>(luaL_checknumber(L, index)); }

int Move(lua_State* L) {
  CheckMover(L).Move(CheckFloat(L, 2), CheckFloat(L, 3), CheckFloat(L, 4));
  return 0;
}

// Serves reads from byHand, with the method table as upvalue 1. "Move" is found there and
// returned; "x" gives nil and goes on to the field test, so a field read first pays for a failed
// lookup. Another key raises a Lua error.
int Index(lua_State* L) {
  lua_pushvalue(L, 2);
  lua_rawget(L, lua_upvalueindex(1));
  if (!lua_isnil(L, -1)) return 1;
  const Mover& mover = CheckMover(L);
  luaL_argcheck(L, luaL_checkstring(L, 2) == std::string_view("x"), 2, "no such field");
  lua_pushnumber(L, mover.x);
  return 1;
}

int Assign(lua_State* L) {
  const std::string_view key = luaL_checkstring(L, 2);
  if (key == "x") {
    CheckMover(L).x = CheckFloat(L, 3);
    return 0;
  }
  luaL_argcheck(L, key == "place", 2, "no such field");
  const auto* place = static_cast<const float*>(luaL_checkudata(L, 3, "Vector"));
  CheckMover(L).place = {place[0], place[1], place[2]};
  return 0;
}

/// A vector of three numbers, the third one optional, as a userdata.
int NewVector(lua_State* L) {
  const float x = CheckFloat(L, 1);
  const float y = CheckFloat(L, 2);
  const auto z = static_cast<float>(luaL_optnumber(L, 3, 0));
  auto* vector = static_cast<float*>(lua_newuserdata(L, 3 * sizeof(float)));
  vector[0] = x;
  vector[1] = y;
  vector[2] = z;
  luaL_getmetatable(L, "Vector");
  lua_setmetatable(L, -2);
  return 1;
}

// Leaves the stack as it found it. The userdata holds just the address, so the mover must outlive
// its use by scripts.
void BindByHand(lua_State* L, Mover& mover) {
  *static_cast<Mover**>(lua_newuserdata(L, sizeof(Mover*))) = &mover;
  luaL_newmetatable(L, "Mover");
  lua_newtable(L);
  lua_pushcfunction(L, Move);
  lua_setfield(L, -2, "Move");
  // Takes the method table off the stack as its upvalue, which leaves the metatable just below the
  // closure for the field set next.
  lua_pushcclosure(L, Index, 1);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, Assign);
  lua_setfield(L, -2, "__newindex");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "byHand");

  // The metatable stays in the registry after the pop, where NewVector finds it by name. It is
  // given no metamethods and serves as a type tag for luaL_checkudata.
  luaL_newmetatable(L, "Vector");
  lua_pop(L, 1);
  lua_newtable(L);
  lua_pushcfunction(L, NewVector);
  lua_setfield(L, -2, "New");
  lua_setglobal(L, "byHandVector");
}

MARK(Binding) {
  engine::RegisterEngine();
  // Declared before the Lua state and so destroyed after it, because byHand refers to it by a bare
  // pointer.
  Mover mover;
  lua::State scripts;
  scripts.PublishClasses();
  scripts.globals().Set("bound", mover);
  scripts.Protect([&](lua_State* L) { BindByHand(L, mover); });

  // Records are userdata that the collector takes back: a script moving things makes a vector, or hands one to a
  // property, in each round. `Vector3.New` has two overloads, so its arguments are checked before they are converted:
  // 1.5 to 1.6, where `Vector2.New`, which has one, took as long as the hand-written one.
  const struct {
    std::string what;
    std::string statement;
    double mark;
    bool leavesGarbage;
  } cases[] = {{"method with three numbers", "o:Move(1, 2, 3)", 1.2, false},
               {"field read", "local x = o.x", 1.5, false},
               {"field write", "o.x = i", 1.5, false},
               {"vector made", "local v = V.New(i, 2, 3)", 2, true},
               {"vector property write", "o.place = v", 1.5, false}};
  for (const auto& [what, statement, mark, leavesGarbage] : cases) {
    const auto loop = [&, &body = statement](const std::string& object, const std::string& vector) {
      // The function built here runs the statement 500,000 times and returns the growth of Lua's
      // memory in KiB. The object, the library and v become locals before the count is read, so
      // looking up the globals stays out of the loop and making v stays out of the growth.
      const auto function = scripts.Run(fmt::format(R"(return function()
        local o, V = {}, {}
        local v = V.New(1, 2, 3)
        local before = collectgarbage("count")
        for i = 1, 500000 do {} end
        return collectgarbage("count") - before end)",
                                                    object, vector, body));
      return *function.As<lua::Function>();
    };
    const lua::Function bound = loop("bound", "Engine.Vector3");
    const lua::Function byHand = loop("byHand", "byHandVector");
    const double ratio = bench::Ratio([&] { bound.Call(); }, [&] { byHand.Call(); }, 15);
    bench::AtMost(state, "binding: " + what + ", over a hand-written one", ratio, mark);
    if (leavesGarbage) continue;
    double garbage = 0;
    // A collection during the loop can make the growth negative; the absolute value keeps that
    // from cancelling allocations in the sum.
    const double allocations = bench::Allocations([&] { garbage = std::abs(bound.Call<double>()); });
    bench::AtMost(state, "binding: " + what + ", allocations and Lua garbage", allocations + garbage, 0);
  }
}

}  // namespace
