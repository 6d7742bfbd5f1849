/*
 * Checks two pools: one that hands out raw objects watched by numbered handles, and one that owns
 * its items and calls their hooks. A handle stores the sequence number its object had at the time,
 * and a later reuse gives the object a new number, so the old handle turns invalid.
 */
#include <gtest/gtest.h>

#include "core/pools/Pool.h"
#include "core/pools/PoolObjHandle.h"
#include "support/ExpectedLog.h"

namespace game {
namespace {

struct Bullet : PooledClassObject {
  void OnRelease() override {
    ++releases;
    // Releasing again from within the hook must neither recurse nor count twice.
    Release();
  }
  int releases = 0;
};

TEST(ClassObjPool, AHandleIsValidForOneUseOnly) {
  Bullet* bullet = ClassObjPool<Bullet>::Get();
  PoolObjHandle first(bullet);
  EXPECT_EQ(first->usingSeq, 1U);
  bullet->Release();
  EXPECT_EQ(PoolObjHandle(bullet), PoolObjHandle<Bullet>());

  // This takes number 2, so the reused bullet gets 3 while the old handle still holds 1. Validate
  // later adopts the current number.
  ClassObjPool<Bullet>::NewSeq();
  ASSERT_EQ(ClassObjPool<Bullet>::Get(), bullet);
  EXPECT_EQ(bullet->usingSeq, 3U);
  EXPECT_FALSE(first);
  EXPECT_THROW(first->Release(), engine::Error);
  EXPECT_NE(first, PoolObjHandle(bullet));
  first.Validate();
  EXPECT_EQ(first.get(), bullet);
}

TEST(ClassObjPool, AnObjectGoesBackOnceAndTheLastBackComesFirst) {
  Bullet* a = ClassObjPool<Bullet>::Get();
  Bullet* b = ClassObjPool<Bullet>::Get();
  // The second release of `a` is ignored, so `b` is the last one back. Otherwise `a` would come
  // out first.
  for (Bullet* bullet : {a, b, a}) bullet->Release();
  EXPECT_EQ(a->releases, 1);
  EXPECT_EQ(ClassObjPool<Bullet>::Get(), b);
  EXPECT_EQ(ClassObjPool<Bullet>::Get(), a);
  EXPECT_EQ(ClassObjPool<Bullet>::Get()->releases, 0);
}

struct Item : IPoolItem {
  explicit Item(std::string& calls) : calls(calls) {}
  void OnPreRecycle() override { calls += 'r'; }
  void Dispose() override { calls += 'd'; }
  std::string& calls;
};

TEST(Pool, ReusesItemsAndDisposesWhatItHolds) {
  std::string calls;
  Pool<Item> pool([&] { return std::make_unique<Item>(calls); }, 8, true);
  pool.Recycle(pool.Spawn());
  pool.RecycleItem(pool.SpawnItem());
  EXPECT_EQ(pool.SpawnCount(), 1);
  pool.Clear();
  // One item is recycled twice and then disposed of once by Clear, which leaves the pool empty.
  EXPECT_EQ(calls, "rrd");
  std::unique_ptr<Item> item;
  EXPECT_FALSE(pool.TryGetCache(item));

  EXPECT_EQ(Pool<Item>(nullptr, 0, false).Spawn(), nullptr);
  EXPECT_EQ(support::TakeLogged("_creator is null"), 1);
}

}  // namespace
}  // namespace game
