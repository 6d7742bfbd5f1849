/*
 * Checks when the instance pool makes a new copy, when it hands an old one out again, and when a
 * clear destroys what it holds. The fixture boots one bundle with one prefab; its Get helper asks
 * for that prefab and stores in isInit whether the copy counts as new, while Waiting counts the
 * copies parked under the pool's node. The tests share the pool that Ins() returns, so they need
 * the boot first, and delayed returns and clears take effect only when UpdateFrame or Step lets
 * time pass.
 */
#include "framework/pools/CInstancePool.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

struct Witness : engine::Component, IPooledBehaviour {
  std::string heard;

  void OnPoolCreate() override { heard += "create "; }
  void OnGet() override { heard += "get "; }
  void OnRecycle() override { heard += "recycle "; }

  static void Describe(meta::Class<Witness, Component>&) {}
};

class CInstancePoolTest : public support::GameTest {
 protected:
  CInstancePoolTest() {
    meta::Register<Witness>();
    // Spark starts inactive, so the calls its Witness hears show that the pool also reaches
    // behaviours on inactive children.
    Boot({{"assets/effects/hit/Hit.prefab", R"({"name": "Hit",
      "components": [{"type": "Transform", "localEulerAngles": [0, 90, 0], "localScale": [2, 2, 2]}],
      "children": [{"name": "Spark", "active": false, "components": [{"type": "Witness"}]}]})"}});
  }

  static CInstancePool& Pool() { return *CInstancePool::Ins(); }
  Ref<SceneObject> Get(Vector3 pos = {}) {
    return Pool().GetInstance("Effects/Hit/", "Hit", pos, std::nullopt, &isInit);
  }
  static int Waiting() { return SceneObject::Find("/BootObj/CInstancePool")->transform().childCount(); }

  bool isInit = false;
};

TEST_F(CInstancePoolTest, AReturnedCopyIsResetAndHandedOutAgain) {
  const Ref<SceneObject> copy = Get({1, 2, 3});
  EXPECT_TRUE(isInit);
  EXPECT_NEAR(copy->transform().eulerAngles().y, 90, 0.01);
  copy->transform().setLocalScale({5, 5, 5});
  Pool().Recycle(copy);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(Waiting(), 1);

  // The lookup ignores case. Without a rotation, a new copy keeps the prefab's 90 degrees but a
  // reused one gets identity; the scale goes from 5 back to the prefab's 2.
  EXPECT_EQ(Pool().GetInstance("effects/hit/", "HIT", {4, 5, 6}, std::nullopt, &isInit), copy);
  EXPECT_FALSE(isInit);
  EXPECT_TRUE(copy->activeInHierarchy() && !copy->parent());
  EXPECT_EQ(copy->transform().position(), Vector3(4, 5, 6));
  EXPECT_EQ(copy->transform().rotation(), Quaternion());
  EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(copy->GetComponentInChildren<Witness>(true)->heard, "create get recycle get ");

  // RecyclePrepared returns the copy as unused, so the next Get gives the same object with isInit
  // true.
  Pool().RecyclePrepared(copy);
  EXPECT_EQ(Get(), copy);
  EXPECT_TRUE(isInit);
}

TEST_F(CInstancePoolTest, PreparingTopsUpAndDestroyedCopiesAreSkipped) {
  const Ref<SceneObject> first = Get();
  Pool().Recycle(first);
  // One copy already waits, so asking for 3 adds two and asking for 2 adds none.
  Pool().PrepareInstances("Effects/Hit/", "Hit", 3);
  Pool().PrepareInstances("Effects/Hit/", "Hit", 2);
  EXPECT_EQ(Waiting(), 3);
  // Of three waiting copies one is destroyed and one handed out, which leaves 1.
  first->DestroyImmediate();
  EXPECT_TRUE(Get() && isInit);
  EXPECT_EQ(Waiting(), 1);
}

TEST_F(CInstancePoolTest, ADelayedReturnRunsItsCallbackUnlessCancelled) {
  const Ref<SceneObject> due = Get();
  const Ref<SceneObject> cancelled = Get();
  std::vector<SceneObject*> called;
  for (SceneObject* copy : {due, cancelled}) {
    Pool().RecycleDelay(copy, 500, [&](SceneObject& object) {
      called.push_back(&object);
      Pool().Recycle(&object);
    });
  }
  // A direct return cancels the delayed one, so this copy's callback must not run.
  Pool().Recycle(cancelled);
  // The deltas add up to 499, one short of the delay of 500.
  for (const int delta : {200, 200, 0, 99}) Pool().UpdateFrame(delta);
  EXPECT_TRUE(due->activeSelf());
  Step();
  EXPECT_THAT(called, testing::ElementsAre(due.get()));
  // Copies come out in the order they went back, and cancelled was recycled before due.
  EXPECT_EQ(Get(), cancelled);
  EXPECT_EQ(Get(), due);
  EXPECT_NE(Get(), due) << "returned by its callback and by the pool, it must still wait only once";
}

TEST_F(CInstancePoolTest, AClearEmptiesThePoolAtTheNextTickAndReleasesTheBundle) {
  const Ref<SceneObject> waiting = Get();
  const Ref<SceneObject> delayed = Get();
  const Ref<SceneObject> handedOut = Get();
  Pool().Recycle(waiting);
  Pool().RecycleDelay(delayed, 5000, [](SceneObject&) { FAIL(); });
  Pool().Clear();
  const auto record = ResourceManager::Ins()->GetLoadedAssetBundle("effects/hit.bundle");
  // The clear waits for the next tick, so the bundle still has its reference here.
  EXPECT_EQ(record->m_ReferencedCount, 1);
  Step();
  EXPECT_TRUE(!waiting && !delayed && handedOut);
  EXPECT_EQ(record->m_ReferencedCount, 0);

  const Ref<SceneObject> stranger = SceneObject::New();
  // After the clear the pool no longer knows handedOut, and it never knew stranger; it destroys
  // both instead of keeping them.
  for (SceneObject* object : {handedOut, stranger, waiting}) Pool().Recycle(object);
  Step();
  EXPECT_FALSE(handedOut || stranger);
}

TEST_F(CInstancePoolTest, AClearAskedForAgainWhileItWaitsRunsOnce) {
  // This callback asks for a clear while another is pending. One tick must serve both, or the
  // later Step would destroy next.
  Pool().RecycleDelay(Get(), 0, [](SceneObject&) { Pool().Clear(); });
  Pool().Clear();
  Step();
  const Ref<SceneObject> next = Get();
  Pool().Recycle(next);
  Step();
  EXPECT_TRUE(next);
  EXPECT_EQ(Get(), next);
}

TEST_F(CInstancePoolTest, AMissingTemplateIsTriedOnce) {
  EXPECT_FALSE(Pool().GetInstance("Effects/Hit/", "Miss"));
  // The failed load is remembered, so even this huge count adds no second log line.
  Pool().PrepareInstances("Effects/Hit/", "Miss", INT32_MAX);
  EXPECT_EQ(support::TakeLogged("资源找不到"), 1);
}

}  // namespace
}  // namespace game
