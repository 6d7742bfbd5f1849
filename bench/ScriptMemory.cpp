#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <lua.hpp>
#include <malloc.h>

#include "Marks.h"
#include "engine/Register.h"
#include "engine/lua/BlockPool.h"
#include "engine/lua/State.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/SmallStrings.h"
#include "support/TemporaryFolder.h"

namespace {

/// A bare Lua state with the standard libraries, on `pool`, or on the C library's allocator as Lua's own are.
class BareState {
 public:
  explicit BareState(lua::BlockPool* pool = nullptr)
      : L_(pool != nullptr ? lua_newstate(
                                 [](void* pool, void* block, std::size_t oldSize, std::size_t size) {
                                   return static_cast<lua::BlockPool*>(pool)->Resize(block, oldSize, size);
                                 },
                                 pool)
                           : luaL_newstate()) {
    luaL_openlibs(L_);
  }
  ~BareState() { lua_close(L_); }
  BareState(const BareState&) = delete;
  BareState& operator=(const BareState&) = delete;

  void Run(const std::string& source) const {
    if (luaL_dostring(L_, source.c_str()) != 0) {
      fmt::print(stderr, "{}\n", lua_tostring(L_, -1));
      std::abort();
    }
  }

 private:
  lua_State* const L_;
};

/// Sets the global `growth` to how many MiB the process's resident memory grew by while `script` ran.
std::string Growth(const std::string& script) {
  return R"lua(
    local function resident()
      local status = io.open("/proc/self/status"):read("*a")
      return tonumber(status:match("VmRSS:%s*(%d+)")) / 1024
    end
    collectgarbage()
    local before = resident()
    )lua" +
         script + "\ngrowth = resident() - before\n";
}

/// The growth that `Growth(script)` gives in Lua's own interpreter, on the C library's allocator; or NaN without it.
double GrowthInInterpreter(const std::string& script) {
  const support::TemporaryFolder folder;
  const std::string file = folder.Write("growth.lua", Growth(script) + "io.write(growth)\n");
  FILE* const output = popen(("lua5.1 " + file + " 2>/dev/null").c_str(), "r");
  if (output == nullptr) return std::nan("");
  double growth = std::nan("");
  if (std::fscanf(output, "%lf", &growth) != 1) growth = std::nan("");
  return pclose(output) == 0 ? growth : std::nan("");
}

/// The same, in a state of this client on its pool, in a process of its own.
double GrowthOnPool(const std::string& script) {
  return bench::InOwnProcess([&] {
    lua::State scripts;
    return *scripts.Run(Growth(script) + "return growth").As<double>();
  });
}

}  // namespace

/// What the pool of a Lua state's small blocks gains and what it keeps (see the performance page):
/// - The growth of a process in which a script fills each class with 200,000 strings, drops them and collects, and
///   then does small work for two trim periods, as frames would, over the growth of what Lua itself used once the
///   strings were dropped, mostly its string table: no allocator keeps less. The C library is asked to give back what
///   it keeps of Lua's large blocks before the reading, so that the figure is the pool's.
/// - The same with survivors spread over the heap: of 200,000 strings of each size, one size after the other, one in
///   1,000 or one in 250 stays. Lua's own interpreter on the C library's allocator keeps about the memory that one size
///   took, which a survivor anywhere in it holds; size classes apart must not keep much more than that, hence 1.5.
/// - Full collections of 100 and 300 slabs' worth of tables a cycle, and the incremental collector over a ring of a
///   million live tables (61 MiB) that are replaced one by one, in bare states on the pool and on the C library's
///   allocator: a steady heap of any size must not cost the pool more than the C library, which keeps its memory.
/// - Small tables and closures made and dropped by a script, in a state on the pool and in a bare state on the C
///   library's allocator: the blocks of frame code. Kept from before the frame was measured, at its old mark.
/// - A scripted frame without a window: a script gives each of 10,000 sprites a new `Vector3` as its position, then
///   the engine runs its frame. The same sprites are moved in turn by a state on the pool and by one on the C
///   library's allocator, 600 frames after their start, as a fresh pool cuts its blocks in a row and flatters itself;
///   the figure is the median of the pairs. A pool that gains less than 5 % is not worth its code, hence the mark.
MARK(ScriptMemory) {
  // In a process of its own, which starts from the same memory and leaves none behind.
  const double growth = bench::InOwnProcess([] {
    lua::State scripts;
    const auto used = [&] { return *scripts.Run("return collectgarbage('count') / 1024").As<double>(); };
    // What the C library keeps of large blocks, here and in what the process did before, is not the pool's.
    malloc_trim(0);
    const double residentBefore = bench::ResidentMebibytes();
    const double usedBefore = used();
    scripts.Run(support::SmallStrings(200'000));
    const double usedAfterDrop = used() - usedBefore;
    // Small work for two trim periods, as frames would do: the empty pages that waited for one go back.
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> trimmed(2 * lua::BlockPool::kTrimPeriod);
    while (std::chrono::steady_clock::now() - start < trimmed) {
      scripts.Run("local made = {} for i = 1, 2000 do made[i] = {i} end made = nil collectgarbage()");
    }
    malloc_trim(0);
    return (bench::ResidentMebibytes() - residentBefore) / usedAfterDrop;
  });
  bench::AtMost(state,
                "script memory: growth after 200,000 strings of each size are dropped and a trim period has passed, "
                "over Lua's use",
                growth, 1.5);
  for (const auto& [keepEvery, every] : {std::pair{1000, "1,000"}, std::pair{250, "250"}}) {
    const std::string spread = support::SpreadStrings(200'000, keepEvery);
    bench::AtMost(state,
                  fmt::format("script memory: growth with one string in {} kept, over Lua's own interpreter's", every),
                  GrowthOnPool(spread) / GrowthInInterpreter(spread), 1.5);
  }

  // The pool's slabs were of 64 KiB when these figures were first taken; a table takes 64 bytes.
  constexpr int kOldSlabBytes = 64 << 10;
  for (const int slabs : {100, 300}) {
    const std::string cycle =
        fmt::format("local made = {{}} for i = 1, {} do made[i] = {{}} end made = nil collectgarbage()",
                    slabs * kOldSlabBytes / 64);
    lua::BlockPool pool;
    const BareState onPool(&pool);
    const BareState onCLibrary;
    bench::AtMost(
        state, fmt::format("script memory: full collections of {} slabs' worth of tables, over the C library's", slabs),
        bench::MedianRatio([&] { onPool.Run(cycle); }, [&] { onCLibrary.Run(cycle); }, 31), 1.0);
  }
  {
    constexpr const char* kRing = R"(
      local ring, at = {}, 0
      for i = 1, 1000000 do ring[i] = {} end
      function replace()
        for k = 1, 1000000 do
          at = at % 1000000 + 1
          ring[at] = {}
        end
      end)";
    lua::BlockPool pool;
    const BareState onPool(&pool);
    const BareState onCLibrary;
    onPool.Run(kRing);
    onCLibrary.Run(kRing);
    bench::AtMost(state, "script memory: incremental collection over a ring of 61 MiB, over the C library's",
                  bench::MedianRatio([&] { onPool.Run("replace()"); }, [&] { onCLibrary.Run("replace()"); }, 15), 1.0);
  }

  constexpr std::string_view kChurn = R"(
    local kept = {}
    for i = 1, 300000 do
      local pair = {i, i + 1}
      kept[i % 1000] = function() return pair end
    end)";
  const std::string churn(kChurn);
  {
    lua::State scripts;
    const BareState bare;
    const double ratio = bench::Ratio([&] { scripts.Run(churn); }, [&] { bare.Run(churn); }, 15);
    bench::AtMost(state, "script memory: small tables and closures made and dropped, over the C library's allocator",
                  ratio, 0.9);
  }

  constexpr int kSprites = 10'000;
  engine::RegisterEngine();
  engine::Engine running(1.0 / 30);
  const auto texture = engine::Texture::New(1, 1);
  const auto sprite = engine::Sprite::New(*texture, {0, 0, 1, 1}, {0, 0}, 1);
  std::vector<engine::Transform*> crowd;
  for (int i = 0; i < kSprites; ++i) {
    engine::SceneObject& object = engine::SceneObject::New();
    object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    crowd.push_back(&object.transform());
  }
  int frame = 0;
  const auto scriptedFrame = [&](lua::State& scripts) {
    scripts.PublishClasses();
    scripts.globals().Set("crowd", crowd);
    const auto move = *scripts
                           .Run(R"(
      local crowd, Vector3 = crowd, Engine.Vector3
      return function(frame)
        for i = 1, #crowd do
          crowd[i].localPosition = Vector3.New((i * 7 + frame) % 1334, (i * 13 + frame * 3) % 750, 0)
        end
      end)")
                           .As<lua::Function>();
    return [&, move] {
      move.Call(++frame);
      running.Step();
    };
  };
  lua::State pooled;
  lua::State plain(lua::Memory::CLibrary);
  const auto onPool = scriptedFrame(pooled);
  const auto onCLibrary = scriptedFrame(plain);
  // A fresh state cuts its blocks in a row from new slabs, which flatters any pool.
  for (int i = 0; i < 600; ++i) {
    onPool();
    onCLibrary();
  }
  bench::AtMost(state, "script memory: a scripted frame of 10,000 moving sprites, on the pool over the C library's",
                bench::MedianRatio(onPool, onCLibrary, 301), 0.95);
}
