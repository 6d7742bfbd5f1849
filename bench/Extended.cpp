/*
 * Measures transform methods that exchange plain numbers with Lua. One setter is timed against
 * math.max, a bare C function given the same three arguments, and a getter feeding a setter must
 * leave no Lua garbage.
 */
#include "Marks.h"
#include "engine/lua/State.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Register.h"

namespace {

MARK(ExtendedTransform) {
  game::RegisterFramework();
  const engine::Engine running(1.0 / 30);
  lua::State scripts;
  scripts.globals().Set("mover", engine::SceneObject::New().transform());
  const auto loop = [&](std::string_view statement) {
    return *scripts
                .Run(fmt::format(R"(return function()
      local transform, before = mover, collectgarbage("count")
      for i = 1, 500000 do {} end
      return collectgarbage("count") - before end)",
                                 statement))
                .As<lua::Function>();
  };
  const lua::Function set = loop("transform:SetLocalPositionEx(i, 2, 3)");
  const lua::Function max = loop("math.max(i, 2, 3)");
  const lua::Function both = loop("transform:SetPositionEx(transform:GetEulerAnglesEx())");
  bench::AtMost(state, "Ex methods: SetLocalPositionEx over math.max",
                bench::Ratio([&] { set.Call(); }, [&] { max.Call(); }, 15), 2.5);
  // The first call warms things up, so that the second shows only what the loop leaves behind each
  // time.
  both.Call();
  bench::AtMost(state, "Ex methods: Lua garbage, KiB", std::abs(both.Call<double>()), 0);
}

}  // namespace
