/*
 * Runs Lua scripts against a C++ class made for these tests and checks the values, errors,
 * lifetimes, events and coroutine waits that pass between the two. The fixture registers Purse and
 * then sets three script globals: the class, one instance of it and a short name for the vector
 * constructor. A test runs a script for its result, or expects it to fail and searches the error's
 * text. What scripts print, and errors raised in listeners and coroutines, are read back from the
 * log.
 */
#include "engine/meta/Event.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::TakeLogged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum class Coin { Copper = 1, Gold = 5 };

struct Purse : Object {
  // Static, so a value that a script writes outlasts the test that wrote it.
  static inline int limit = 10;
  // A Lua number holds every integer only up to 2^53, so scripts pass larger values of these two
  // fields as strings.
  std::int64_t total = 0;
  std::uint64_t serial = 0;
  Coin coin = Coin::Copper;
  std::vector<Ref<SceneObject>> owners;
  std::map<std::string, int> counts;
  std::function<int(int)> interest;
  Event<int, Purse&> onChange;

  // The tuple reaches Lua as two results: a total of 5 in 2 parts gives false and "none". Zero
  // must be refused before the modulo, which is undefined for it.
  std::tuple<bool, std::string> Split(int parts, std::optional<std::string> note) const {
    if (parts == 0) throw Error("no parts");
    return {total % parts == 0, note.value_or("none")};
  }

  // Grow asks interest for a number before it raises onChange, so interest must be set first, and
  // an error from it keeps the event from being raised. The Put overloads return what tells them
  // apart; the last counts the arguments after the string, nil included. Call goes from Lua
  // through C++ back into Lua, which lets a script recurse across both.
  static void Describe(meta::Class<Purse, Object>& c) {
    c.Publish("Test.Money");
    meta::Enum<Coin::Copper, Coin::Gold>().Publish("Test.Money");
    c.Constructor<>();
    // A test below checks the distances between these lines: Split 7 after total, Grow 1 after
    // Split, limit 5 after Split. A line added between here and the static property, even a
    // comment, makes it fail.
    c.Field<&Purse::total>("total", Script);
    c.Field<&Purse::serial>("serial", Script);
    c.Field<&Purse::coin>("coin", Script);
    c.Field<&Purse::owners>("owners", Script);
    c.Field<&Purse::counts>("counts", Script);
    c.Field<&Purse::interest>("interest", Script);
    c.Field<&Purse::onChange>("onChange", Script);
    c.Method<&Purse::Split>("Split");
    c.Method("Grow", [](Purse& self) { self.onChange(self.interest(2), self); });
    c.Method("Put", [](Purse&, int) { return "number"; });
    c.Method("Put", [](Purse&, const Vector3&) { return "vector"; });
    c.Method("Put", [](Purse&, std::string_view, const lua::Rest& rest) { return rest.size(); });
    c.StaticProperty(
        "limit", [] { return limit; }, [](int value) { limit = value; });
    c.Constant("Currency", "crown");
    c.Static("Call", [](const std::function<void()>& function) { function(); });
  }
};

class BindingTest : public support::EngineTest {
 protected:
  BindingTest() {
    // Must come before the script, which looks the class up under the name given in Describe. Each
    // test has its own fixture, and so a new purse.
    meta::Register<Purse>();
    Lua("Purse = Test.Money.Purse; purse = Purse.New(); V = Engine.Vector3.New");
  }
};

TEST_F(BindingTest, ValuesCrossBothWays) {
  // The scripts share one purse and run in this order. 9007199254740993 is 2^53 + 1, the first
  // integer that a double cannot hold, so it must read back as the same string. The number key 2
  // becomes the text '2', as the map's keys are strings. A list that starts with nil gives its
  // length as n, because # is not reliable with gaps.
  for (const char* truth : {
           "purse.total = 5; local even, note = purse:Split(2); return even == false and note == 'none'",
           "purse.total = '9007199254740993'; return purse.total == '9007199254740993'",
           "purse.serial = '18446744073709551615'; return purse.serial == '18446744073709551615'",
           "purse.coin = Test.Money.Coin.Gold; return purse.coin == 5",
           "purse.counts = {a = 1, [2] = 3}; return purse.counts.a == 1 and purse.counts['2'] == 3",
           "local o = Engine.SceneObject.New(); purse.owners = {nil, o, n = 2}; return purse.owners[2] == o and "
           "purse.owners.n == 2",
           "purse.owners = {Engine.SceneObject.New()}; purse.owners = nil; return #purse.owners == 0",
           "return purse:Put(1) == 'number' and purse:Put(V(1, 2, 3)) == 'vector' and purse:Put('x', nil, 2) == 2",
           "Purse.limit = 3; return Purse.limit == 3 and Purse.Currency == 'crown' and Purse.other == nil",
           "return -(V(1, 2, 3) + 2 * V(1, 0, 0)) == V(-3, -2, -3)",
           "local names = {}; for k in pairs(Engine.Transform) do names[k] = true end; return names.Find and "
           "names.GetComponent and not names.position",
           "local o = Engine.SceneObject.New(); return rawequal(o:GetComponent(Engine.Transform), o.transform)",
       }) {
    EXPECT_TRUE(Lua<bool>(truth)) << truth;
  }
}

// The script reference finds each member's C++ declaration, and the lambdas in the describing call, through these.
// The file is relative to the source folder, so that a build names its own checkout's files, whichever compiled first.
TEST_F(BindingTest, EachMemberKnowsItsDeclarationAndTheCallThatPublishedIt) {
  const meta::Type& purse = meta::TypeOf<Purse>();
  const meta::Declared& total = purse.FindField("total")->declared;
  const meta::Declared& split = purse.FindMethod("Split")->overloads.front().declared;
  const meta::Declared& grow = purse.FindMethod("Grow")->overloads.front().declared;
  // GCC writes an unnamed namespace as {anonymous}, so the expected spellings depend on the
  // compiler.
  EXPECT_THAT(total.spelling, StartsWith("&engine::{anonymous}::Purse::total; Pointer = "));
  EXPECT_THAT(split.spelling, StartsWith("&engine::{anonymous}::Purse::Split; Pointer = std::tuple<bool, "));
  EXPECT_THAT(split.spelling, HasSubstr("(engine::{anonymous}::Purse::*)(int, std::optional<"));
  // Neither a lambda nor a constant has a member pointer to spell: one gives a fixed text, the
  // other an empty one.
  EXPECT_EQ(grow.spelling, "<lambda>");
  EXPECT_THAT(purse.FindMethod("New")->overloads.front().declared.spelling, HasSubstr("::Construct"));
  EXPECT_EQ(purse.FindField("Currency")->declared.spelling, "");

  EXPECT_STREQ(split.describedAt.file, "tests/engine/lua/BindingTest.cpp");
  EXPECT_EQ(total.describedAt.line + 7, split.describedAt.line);
  EXPECT_EQ(split.describedAt.line + 1, grow.describedAt.line);
  EXPECT_EQ(split.describedAt.line + 5, purse.FindField("limit")->declared.describedAt.line);
}

TEST_F(BindingTest, WrongUseRaisesAnErrorThatNamesTheMember) {
  // Each script is paired with a part of its error message. 2^60 is a whole number but is refused
  // because it comes as a number above 2^53; the string 9223372036854775808 is one more than a
  // signed 64-bit integer holds. Coin 2 lies between the members 1 and 5 but is neither.
  const std::pair<const char*, const char*> cases[] = {
      {"purse:Split({})", "script:1: Test.Money.Purse.Split: argument 1: expected number, got table"},
      {"purse.Split(2)", "Purse.Split: expected an instance before the colon, got number"},
      {"purse.Split(io.stdout, 2)", "expected an instance"},
      {"purse:Split(0)", "Purse.Split: no parts"},
      {"purse:Split(0/0)", "expected an integer"},
      {"purse:Split(1, 'a', 3)", "expected (integer, string?), got (number, string, number)"},
      {"purse:Put(true)", "expected (integer) or (Engine.Vector3) or (string, ...), got (boolean)"},
      {"purse.total = 2^60", "as a string beyond 2^53"},
      {"purse.total = '9223372036854775808'",
       "to 9223372036854775807 (as a string beyond 2^53), got \"9223372036854775808\""},
      {"purse.serial = -1", "Purse.serial: expected an integer from 0 to 18446744073709551615"},
      {"purse.serial = {}", "Purse.serial: expected number, got table"},
      {"purse.interest = function() return 'lots' end; purse:Grow()",
       "Purse.Grow: the result of a Lua function: expected number, got string"},
      {"purse.coin = 2", "Purse.coin: expected a member of Test.Money.Coin"},
      {"purse.owners = {1}", "in the table: expected Engine.SceneObject, got number"},
      {"return purse.nothing", "Purse.nothing: there is no such member"},
      {"Purse.Currency = 1", "read-only"},
      {"local function f() Purse.Call(f) end f()", "stack overflow"},
      {"error({})", "a script raised a table"},
  };
  for (const auto& [script, expected] : cases) EXPECT_THAT(LuaError(script), HasSubstr(expected));
  // A script can catch the C++ exception itself: pcall returns false and the message, and select
  // picks the second.
  EXPECT_THAT(Lua<std::string>("return select(2, pcall(purse.Split, purse, 0))"), HasSubstr("no parts"));
}

TEST_F(BindingTest, ADestroyedObjectEqualsNilAndRefusesAnyOtherUse) {
  Lua("o = Engine.SceneObject.New('o'); t = o.transform; purse.owners = {o}; Engine.SceneObject.Destroy(o)");
  // Destroy takes effect with the next step, so until then the object does not equal nil.
  EXPECT_FALSE(Lua<bool>("return o:Equals(nil)"));
  Step();
  EXPECT_TRUE(Lua<bool>("return o:Equals(nil) and t:Equals(nil) and purse.owners[1] == nil"));
  // Reading a field, calling a method and being passed as an argument are each refused.
  for (const char* use : {"return o.name", "t:Find('x')", "Engine.SceneObject.New().transform:SetParent(t)"}) {
    EXPECT_THAT(LuaError(use), HasSubstr("was destroyed"));
  }
}

TEST_F(BindingTest, ASharedObjectLivesWhileAScriptHoldsIt) {
  // This reference does not keep the purse alive: it turns false once the script's global is gone
  // and the garbage is collected.
  const Ref<Purse> purse = Lua("return purse").AsObject<Purse>();
  luaState().CollectGarbage();
  EXPECT_TRUE(purse);
  Lua("purse = nil");
  luaState().CollectGarbage();
  EXPECT_FALSE(purse);
}

TEST_F(BindingTest, EventsSurviveTheirListenersChangingThem) {
  Lua(R"(
    purse.interest = function(n) return n * 10 end
    local function third() print('third') end
    purse.onChange:Add(function(n, from)
      print('first', n, from == purse)
      purse.onChange:Remove(third)
      purse.onChange:Add(function() print('late') end)
      error('broken', 0)
    end)
    purse.onChange:Add(function() print('second') end)
    purse.onChange:Add(third)
    purse:Grow()
    purse.onChange = function() print('only') end
    purse:Grow())");
  // In the first round the removed third is no longer called, the added listener is not called
  // yet, and the error does not keep second from running. Assigning a function then replaces the
  // whole list, so 'late' is never printed.
  EXPECT_THAT(support::TakeLog(), ElementsAre("first\t20\ttrue", "broken", "second", "only"));
}

TEST_F(BindingTest, AStateMayBeClosedByItsOwnScript) {
  auto state = std::make_unique<lua::State>();
  state->PublishClasses();
  const auto purse = Make<Purse>();
  // Closes the state in the middle of the script's own call; the comma then supplies the int that
  // the function type needs.
  purse->interest = [&](int) { return state.reset(), 0; };
  state->globals().Set("purse", purse);
  const auto function =
      *state->Run("return function() purse:Grow(); purse.total = 4; return 1 end").As<lua::Function>();
  // The script runs on to its end after the reset: it still sets total and returns 1.
  EXPECT_EQ(function.Call<int>(), 1);
  EXPECT_EQ(purse->total, 4);
  // Only the handle in this test is left, as the closed state has let go of its own. The function
  // is now empty, and calling it gives a default value.
  EXPECT_EQ(purse.holders(), 1);
  EXPECT_FALSE(function);
  EXPECT_EQ(function.Call<int>(), 0);
}

TEST_F(BindingTest, ChunksLoadByNameAndFailWithFileLineAndTraceback) {
  // The loader gets names without an extension and with slashes for dots: 'game.rules' arrives as
  // game/rules. The messages add .lua.
  luaState().SetChunkLoader([](const std::string& name) -> std::optional<std::string> {
    if (name == "Main") return "require('game.rules').Break()";
    if (name == "game/rules") return "return { Break = function()\n error('oh') end }";
    return std::nullopt;
  });
  try {
    luaState().DoFile("Main");
    FAIL();
  } catch (const lua::ScriptError& error) {
    EXPECT_STREQ(error.what(), "game/rules.lua:2: oh");
    EXPECT_THAT(error.stackTrace(), HasSubstr("Main.lua:1"));
  }
  EXPECT_THAT(LuaError("require 'absent'"), HasSubstr("no chunk 'absent.lua'"));
}

TEST_F(BindingTest, BeatsAndCoroutineWaitsFollowTheFrames) {
  Lua(R"(
    local function once() UpdateBeat:Remove(once); error('in a beat') end
    UpdateBeat:Add(once)
    UpdateBeat:Add(function(dt) elapsed = (elapsed or 0) + dt end)
    local function note() print(Engine.Time.frameCount) end
    local stopped = coroutine.start(function() coroutine.step(5); print('never') end)
    coroutine.start(function()
      note(); coroutine.step(2); note(); coroutine.stop(stopped)
      coroutine.wait(0.5); note(); coroutine.waitEndOfFrame(); note(); coroutine.await(nil); error('at last', 0)
    end))");
  StepSeconds(1);
  // The listener removes itself before it fails, so its error comes once. It is taken first, which
  // leaves only the coroutines' lines for the next check.
  EXPECT_EQ(TakeLogged("in a beat"), 1);
  // The coroutine starts at once in frame 0, and two steps lead to frame 2. Half a second is 15
  // frames more, and the end of the frame is still frame 17. The other coroutine is stopped in
  // frame 2, before its fifth step.
  EXPECT_THAT(support::TakeLog(), ElementsAre("0", "2", "17", "17", "at last"));
  EXPECT_NEAR(Lua<double>("return elapsed"), 1, 1e-4);
}

TEST_F(BindingTest, AWaitGivenAWrongArgumentNamesItselfAndTheLineThatCalledIt) {
  Lua(R"(coroutine.start(function() coroutine.wait('soon') end)
    coroutine.start(function() coroutine.step(1e12) end)
    coroutine.start(function() coroutine.await(5) end)
    coroutine.start(function() coroutine.wait(0 / 0) end))");
  EXPECT_THAT(support::TakeLog(),
              ElementsAre("script:1: coroutine.wait: expected number, got string",
                          StartsWith("script:2: coroutine.step: expected an integer from"),
                          "script:3: coroutine.await: expected Engine.Operation, got number",
                          "script:4: coroutine.wait: a delay must be a number of seconds, not NaN"));
}

}  // namespace
}  // namespace engine
