/*
 * Drives the named object pools, mostly from Lua, and the typed pool from C++. SetUp boots a
 * prefab and leaves the script globals pools and coin, on which the later scripts build; a pool is
 * created under a name, and Get and Release then go through that name. The tests follow the order
 * of reuse, the growth in steps, what a pool refuses to take back, and pools that scripts make
 * without the manager. Misuse shows in the log, because the calls themselves return nil or do
 * nothing.
 */
#include "framework/pools/ObjectPoolManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using support::TakeLogged;

class ObjectPoolTest : public support::GameTest {
 protected:
  void SetUp() override {
    Boot({{"assets/things/Gem.prefab", R"({"name": "Gem"})"}});
    Lua("pools = ClientFramework.ObjectPoolManager.Ins; coin = Engine.SceneObject.New('Coin')");
  }
};

// The pool starts with children 0 to 2 and hands out the last one first. The fourth Get finds none
// waiting and adds two, children 3 and 4, of which 4 comes out; 3 stays inactive.
TEST_F(ObjectPoolTest, CopiesComeLastFirstAndThePoolGrowsInSteps) {
  // With the last argument false, Release deactivates the copy but leaves its parent alone. Once
  // child 0 has moved away, the old child 3 stands at index 2, and it is the one handed out after
  // the destroyed copy is skipped.
  Lua(R"(
    pools:CreatePool('coins', 3, 2, 1, coin)
    local root = Engine.SceneObject.Find('BootObj/ObjectPoolManager/ObjectPool').transform
    for _, index in ipairs{2, 1, 0, 4} do
      local copy = pools:Get('coins')
      assert(copy.activeSelf and copy.transform == root:GetChild(index), index)
    end
    assert(root.childCount == 5 and not root:GetChild(3).gameObject.activeSelf)

    local away = root:GetChild(0)
    away:SetParent(coin.transform)
    pools:Release('coins', away.gameObject, false)
    assert(away.parent == coin.transform and not away.gameObject.activeSelf)
    Engine.SceneObject.DestroyImmediate(away.gameObject)
    assert(pools:Get('coins').transform == root:GetChild(2), 'a destroyed copy is passed over'))");
  Restart();
  Step();
  EXPECT_FALSE(ObjectPoolManager::Ins()->GetPool("coins"));
  EXPECT_FALSE(engine::SceneObject::Find("ObjectPool"));
}

TEST_F(ObjectPoolTest, MisuseIsLoggedAndChangesNothing) {
  Lua("empty = pools:CreatePool('empty', 0, 0, 0, coin); dead = Engine.SceneObject.New(); "
      "Engine.SceneObject.DestroyImmediate(dead)");
  // The pool "empty" has no copies and grows by 0, so its Get can only give nil. The coin is
  // passed to several failing calls, and its active state at the end shows that none of them
  // touched it.
  for (const auto& [script, line] : {std::pair{"assert(not pools:Get('empty'))", "fixedSize to false.: empty"},
                                     {"assert(not pools:Get('none'))", "Invalid pool name specified: none"},
                                     {"pools:Release('none', coin, true)", "No pool available with name: none"},
                                     {"pools:ReleasePool('none')", "No pool available with name: none"},
                                     {"pools:Release('empty', dead, true)", "is null: empty"},
                                     {"empty:ReturnObjectToPool('other', coin, true)", "incorrect pool empty "}}) {
    Lua(script);
    EXPECT_EQ(TakeLogged(line), 1) << script;
  }
  EXPECT_TRUE(Lua<bool>("return coin.activeSelf"));
}

TEST_F(ObjectPoolTest, APoolTakesBackCopiesAndNoTemplate) {
  Lua(R"(
    asset = ClientFramework.ResourceManager.Ins:LoadPrefab('things', 'Gem')
    pools:CreatePool('coins', 1, 1, 4, coin)
    root = Engine.SceneObject.Find('BootObj/ObjectPoolManager/ObjectPool').transform)");
  // A pool refuses templates, be it a loaded prefab or the scene object it copies, but accepts an
  // object that no pool made.
  const struct {
    const char* object;
    bool taken;
  } cases[] = {
      {"asset", false},
      {"coin", false},
      {"Engine.SceneObject.New('Stranger')", true},
      {"pools:Get('coins')", true},
  };
  for (const auto& [object, taken] : cases) {
    SCOPED_TRACE(object);
    // The text is spliced in as a Lua expression, so pools:Get runs here and takes a copy out.
    // Clearing the parent first means that only Release can have put the object under root.
    Lua(
        fmt::format("given = {}; if given ~= asset then given.transform:SetParent(nil) end; "
                    "pools:Release('coins', given, true)",
                    object));
    EXPECT_EQ(TakeLogged("is not taken"), taken ? 0 : 1);
    EXPECT_EQ(Lua<bool>("return not given.activeSelf and given.transform.parent == root"), taken);
    // A taken object was returned last, so it must be the next one out.
    EXPECT_EQ(Lua<bool>("return pools:Get('coins') == given"), taken);
  }
  EXPECT_TRUE(Lua<bool>("return coin.activeSelf and coin.transform.parent == nil and asset.activeSelf"));
  EXPECT_TRUE(Lua<bool>("return pools:Get('coins').activeSelf")) << "copies made later are active";
}

TEST_F(ObjectPoolTest, ScriptsMakePoolsUnderARootOfTheirOwn) {
  Lua(R"(
    shelf = Engine.SceneObject.New('Shelf').transform
    local own = ClientFramework.SceneObjectPool.New('own', coin, 1, 2, 5, shelf)
    local first, second = own:NextAvailableObject(), own:NextAvailableObject()
    assert(first.activeSelf and second.activeSelf and first ~= second and shelf.childCount == 3)
    own:ReturnObjectToPool('own', first, true)
    assert(own:NextAvailableObject() == first)
    own:Release()
    assert(ClientFramework.SceneObjectPool.New('none', coin, 0, 0, 1, shelf):NextAvailableObject() == nil)

    local rooted = pools:CreatePoolWithRoot('rooted', 2, 1, 4, coin, shelf)
    assert(pools:GetPool('rooted') == rooted and pools:Get('rooted').transform.parent == shelf))");
  Step();
  // The first pool grows from one copy to three. Its Release destroys only the one that waits, so
  // two stay on the shelf, and the rooted pool adds two: 3 - 1 + 2 = 4.
  EXPECT_EQ(Lua<int>("return shelf.childCount"), 4);
}

TEST_F(ObjectPoolTest, ATypedPoolKeepsAnElementOnce) {
  ObjectPoolManager& pools = *ObjectPoolManager::Ins();
  EXPECT_FALSE(pools.Get<int>());
  // Release sets the number to 10 and Get adds one, so 11 shows that both callbacks ran in that
  // order. Had the second Release been accepted, one element would still be waiting at the end.
  const auto pool = pools.CreatePool<int>([](int& n) { n += 1; }, [](int& n) { n = 10; });
  const auto element = std::make_shared<int>();
  pools.Release(element);
  pools.Release(element);
  EXPECT_EQ(TakeLogged("already released to pool."), 1);
  EXPECT_EQ(*pools.Get<int>(), 11);
  EXPECT_EQ(pool->countInactive(), 0);
}

}  // namespace
}  // namespace game
