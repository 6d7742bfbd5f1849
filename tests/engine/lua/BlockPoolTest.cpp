#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gmock/gmock.h>
#include <lua.hpp>

#include "engine/lua/BlockPool.h"
#include "engine/lua/State.h"
#include "support/SmallStrings.h"

namespace lua {
namespace {

/// Fills a block with bytes that tell where they lie and which block they belong to.
void Fill(void* block, std::size_t size, std::uint8_t seed) {
  auto* bytes = static_cast<std::uint8_t*>(block);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i);
}

bool Holds(const void* block, std::size_t size, std::uint8_t seed) {
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] != static_cast<std::uint8_t>(seed + i)) return false;
  }
  return true;
}

/// A bare Lua state on a pool of its own, on a manual clock: a `State` under the address checks is on the C library's
/// allocator.
struct PooledState {
  double now = 0;
  BlockPool pool{[this] { return now; }};
  /// The bytes that Lua asked for and has not freed, and the most of them at once.
  std::size_t asked = 0;
  std::size_t mostAsked = 0;
  lua_State* const L = lua_newstate(
      [](void* self, void* block, std::size_t oldSize, std::size_t size) {
        auto& state = *static_cast<PooledState*>(self);
        void* const resized = state.pool.Resize(block, oldSize, size);
        if (resized != nullptr || size == 0) state.asked = state.asked - oldSize + size;
        state.mostAsked = std::max(state.mostAsked, state.asked);
        return resized;
      },
      this);

  PooledState() { luaL_openlibs(L); }
  ~PooledState() { lua_close(L); }
  PooledState(const PooledState&) = delete;
  PooledState& operator=(const PooledState&) = delete;

  /// Runs source text and gives its result as a number.
  double Run(const std::string& source) const {
    if (luaL_loadstring(L, source.c_str()) != 0 || lua_pcall(L, 0, 1, 0) != 0) {
      ADD_FAILURE() << lua_tostring(L, -1);
    }
    const double result = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return result;
  }

  /// Runs `rounds` rounds of small work, which needs a few pages again and again, `seconds` apart.
  void Churn(int rounds, double seconds) {
    for (int round = 0; round < rounds; ++round) {
      now += seconds;
      Run(R"(
        local made = {}
        for i = 1, 2000 do made[i] = {i} end
        made = nil
        collectgarbage())");
    }
  }

  /// The bytes that Lua uses, as the C library's allocator would hold them for it.
  double used() const { return lua_gc(L, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(L, LUA_GCCOUNTB, 0); }
};

TEST(BlockPoolTest, ResizingKeepsWhatTheSmallerSizeHolds) {
  constexpr std::size_t kLargest = BlockPool::kLargestPooled;
  const struct {
    std::size_t from, to;
  } cases[] = {
      {1, 16},                       // the same class
      {16, 17},                      // the next class
      {200, 24},                     // a smaller class
      {kLargest, kLargest + 1},      // out of the pool
      {kLargest + 1, kLargest},      // into the pool
      {4096, 40},                    // a large block made small
      {4096, 100000},                // the C library's alone
      {kLargest + 1, kLargest + 2},  // likewise
  };
  BlockPool pool;
  for (const auto& [from, to] : cases) {
    void* block = pool.Resize(nullptr, 0, from);
    ASSERT_NE(block, nullptr);
    Fill(block, from, static_cast<std::uint8_t>(from));
    void* resized = pool.Resize(block, from, to);
    ASSERT_NE(resized, nullptr);
    EXPECT_TRUE(Holds(resized, std::min(from, to), static_cast<std::uint8_t>(from))) << from << " to " << to;
    Fill(resized, to, 7);  // All of the new size is usable.
    EXPECT_EQ(pool.Resize(resized, to, 0), nullptr);
  }
}

TEST(BlockPoolTest, FreedBlocksServeTheirSizeAgainAndLiveOnesStayApart) {
  BlockPool pool;
  std::vector<void*> live;
  for (std::size_t size = 1; size <= 600; size += 7) {
    void* block = pool.Resize(nullptr, 0, size);
    Fill(block, size, static_cast<std::uint8_t>(size));
    live.push_back(block);
  }
  void* freed = live[3];
  const std::size_t freedSize = 1 + 3 * 7;
  pool.Resize(freed, freedSize, 0);
  EXPECT_EQ(pool.Resize(nullptr, 0, freedSize + 2), freed);  // The same class of 16 bytes.
  live[3] = nullptr;
  for (std::size_t index = 0; index < live.size(); ++index) {
    const std::size_t size = 1 + index * 7;
    if (live[index] == nullptr) continue;
    EXPECT_TRUE(Holds(live[index], size, static_cast<std::uint8_t>(size))) << size;
    pool.Resize(live[index], size, 0);
  }
  pool.Resize(freed, freedSize + 2, 0);
}

TEST(BlockPoolTest, AStateRunsOnItThroughManyCollections) {
  const PooledState scripts;
  const double result = scripts.Run(R"(
    local kept, text = {}, ""
    for i = 1, 20000 do
      kept[i % 500] = {i, tostring(i), function() return i end}
      if i % 1000 == 0 then text = text .. i end
    end
    local sum = 0
    for _, entry in pairs(kept) do sum = sum + entry[1] + tonumber(entry[2]) - entry[3]() end
    return sum + #text)");
  // The entries of 19,501 to 20,000, and twenty numbers of four or five digits.
  EXPECT_EQ(result, 500 * (19501 + 20000) / 2.0 + 9 * 4 + 11 * 5);
}

TEST(BlockPoolTest, WhatNoBlockUsesGoesBack) {
  PooledState scripts;
  const double heldBefore = static_cast<double>(scripts.pool.heldBytes());
  const double usedBefore = scripts.used();
  // Some 50 MB of strings, of which a tenth stays; then a while of small work, which needs a few slabs again and again.
  scripts.Run(support::SmallStrings(20'000, 2'000));
  scripts.Churn(100, BlockPool::kTrimPeriod / 20);
  const double held = static_cast<double>(scripts.pool.heldBytes()) - heldBefore;
  const double used = scripts.used() - usedBefore;
  EXPECT_GT(used, 4e6);
  EXPECT_LE(held / used, 1.5) << held << " bytes held for " << used;
}

TEST(BlockPoolTest, SurvivorsSpreadOverTheHeapKeepLittleOfIt) {
  // The C library would keep about the most that Lua asked for at once: a survivor anywhere keeps its heap from
  // shrinking.
  for (const int keepEvery : {1000, 250}) {
    PooledState scripts;
    scripts.Run(support::SpreadStrings(20'000, keepEvery));
    // Two trim periods: the first begins when the strings are gone. Until then the pool keeps what they took.
    scripts.Churn(2, BlockPool::kTrimPeriod);
    EXPECT_LE(scripts.pool.heldBytes(), scripts.mostAsked) << "one in " << keepEvery;
  }
}

TEST(BlockPoolTest, AHeapThatNeedsTheSameEveryCycleKeepsIt) {
  // 6.25 MiB of tables a cycle, over a few trim periods; the array that holds them stays.
  PooledState scripts;
  scripts.Run("made, count = {}, 100 * 64 * 1024 / 64");
  for (int cycle = 0; cycle < 12; ++cycle) {
    scripts.now += BlockPool::kTrimPeriod / 4;
    scripts.Run("for i = 1, count do made[i] = {} end");
    const auto needed = static_cast<double>(scripts.pool.heldBytes());
    scripts.Run("for i = 1, count do made[i] = nil end collectgarbage()");
    EXPECT_GE(static_cast<double>(scripts.pool.heldBytes()), 0.9 * needed) << "cycle " << cycle;
  }
}

TEST(StateMemoryDeathTest, AWriteToAFreedBlockIsCaughtUnderTheAddressChecks) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only the address checks catch it";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // After one new block of its size, a pool would have handed the freed one out again.
  for (const int newBlocks : {1, 1000}) {
    const auto writeAfterFree = [newBlocks] {
      State scripts;
      scripts.Protect([newBlocks](lua_State* L) {
        constexpr std::size_t kSize = 40;
        void* memory = nullptr;
        const lua_Alloc allocate = lua_getallocf(L, &memory);
        void* const freed = allocate(memory, nullptr, 0, kSize);
        allocate(memory, freed, kSize, 0);
        std::vector<void*> blocks;
        for (int i = 0; i < newBlocks; ++i) blocks.push_back(allocate(memory, nullptr, 0, kSize));
        *static_cast<volatile char*>(freed) = 1;
        for (void* block : blocks) allocate(memory, block, kSize, 0);
      });
    };
    EXPECT_DEATH(writeAfterFree(), "heap-use-after-free") << newBlocks << " new blocks";
  }
}

}  // namespace
}  // namespace lua
