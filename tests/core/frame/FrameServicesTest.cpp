/*
 * Drives the per-frame services by hand and checks how they cope when a callback fails or changes
 * the very list being walked. Callbacks and routines append to the fixture's `notes`, so its text
 * shows both what ran and in which order. Time moves where a test asks for it, through Step,
 * StepSeconds or a service's own Tick. The counter test at the end needs no engine.
 */
#include "core/CoreTest.h"
#include "core/frame/CCoroutineMgr.h"
#include "core/frame/CTimerMgr.h"
#include "core/frame/Counter.h"
#include "core/frame/Loom.h"
#include "core/frame/ServerTimeMgr.h"
#include "core/frame/TickTools.h"

namespace game {
namespace {

struct FrameServices : CoreTest {
  /// What was noted during one tick of the routines.
  std::string TickRoutines() {
    CCoroutineMgr::Ins()->Tick(0);
    return std::exchange(notes, {});
  }
  CCoroutineMgr::Started Start(CCoroutine routine) { return CCoroutineMgr::Ins()->StartCoroutine(std::move(routine)); }

  // The word is taken by value because the routine outlives the call that made it: a reference to
  // a temporary would dangle after the first pause.
  CCoroutine Spell(std::string word, CCoroutineYieldBase pause) {
    for (const char letter : word) {
      notes += letter;
      co_yield pause;
    }
  }
  CCoroutine Do(std::function<void()> work) {
    work();
    co_yield CHoldForSecond{0};
    notes += "!";
  }

  std::string notes;
};

TEST_F(FrameServices, QueuedActionsRunInOrderPastAFailureAndNewOnesWait) {
  // The inner action is queued while the queue is being run, so it has to wait for the second
  // tick.
  Loom::QueueOnMainThread([&] { Loom::QueueOnMainThread([&] { notes += "late"; }); });
  Loom::QueueOnMainThread([] { throw engine::Error("broken"); });
  Loom::QueueOnMainThread(nullptr);
  Loom::QueueOnMainThread([&] { notes += "third "; });
  Loom::Tick();
  EXPECT_EQ(notes, "third ");
  EXPECT_EQ(support::TakeLogged("[Loom._Tick()], ex= broken"), 1);
  Loom::Tick();
  EXPECT_EQ(notes, "third late");
}

TEST_F(FrameServices, TickablesMayChangeTheirList) {
  struct Ticker : ITickable {
    void Tick(float) override { work(); }
    std::function<void()> work;
  } first, added;
  auto doomed = std::make_unique<Ticker>();
  added.work = [&] { notes += "added"; };
  first.work = [&] {
    // These changes happen while the list is being walked. `doomed` has no work, so ticking it
    // would throw std::bad_function_call, and `added` must wait for the next tick.
    TickTools::DetachTick(&first);
    TickTools::AttachTick(&added);
    doomed.reset();
  };
  TickTools::AttachTick(&first);
  TickTools::AttachTick(doomed.get());
  EXPECT_FALSE(TickTools::IsTimeout(0));
  TickTools::Tick(0);
  EXPECT_EQ(notes, "");
  TickTools::Tick(0);
  EXPECT_EQ(notes, "added");
  Step();
  EXPECT_TRUE(TickTools::IsTimeout(0.01F));
}

TEST_F(FrameServices, ATimerFiresOncePerTickAndIsDroppedTwoTicksAfterItsLast) {
  CTimerMgr& timers = *CTimerMgr::Ins();
  const int id = timers.AddTimer(100, 2, [&](int) { notes += '!'; });
  // 250 ms covers the interval of 100 twice yet fires once, and the surplus is dropped: the next
  // 60 is silent, and 60 + 60 fires the second and last time.
  for (const int delta : {250, 60, 60, 60}) {
    timers.Tick(delta);
    notes += '.';
  }
  EXPECT_EQ(notes, "!..!..");
  EXPECT_TRUE(timers.GetTimer(id)->IsFinished());
  timers.Tick(0);
  EXPECT_EQ(timers.GetLeftTime(id), -1);
}

TEST_F(FrameServices, TimersPauseAndTheirHandlersMayChangeTheList) {
  CTimerMgr& timers = *CTimerMgr::Ins();
  const CTimer::Handler never = [&](int) { notes += "never"; };
  const int paused = timers.AddTimer(10, 0, never);
  timers.PauseTimer(paused);
  timers.Tick(50);
  EXPECT_EQ(timers.GetTimerCurrent(paused), 0);
  timers.ResumeTimer(paused);
  timers.RemoveTimer(never);
  timers.AddTimer(1, 0, [&](int) {
    // This third timer is added during the tick and still fires in it, noting its id 3. Clearing
    // the list here must keep the fourth from noting "never".
    timers.AddTimer(1, 0, [&](int id) {
      timers.RemoveAllTimer();
      notes += std::to_string(id);
    });
    timers.AddTimer(1, 0, never);
  });
  timers.Tick(50);
  EXPECT_EQ(notes, "3");
}

TEST_F(FrameServices, TheNewestRoutineRunsAloneAtThePaceItYields) {
  Start(Do([&] { Start(Spell("ab", CWaitForNextFrame{})); }));
  Start(Spell("w", CWaitForSecond{2}));
  EXPECT_EQ(TickRoutines(), "w");
  StepSeconds(1.9);
  EXPECT_EQ(TickRoutines(), "");
  // 1.9 + 0.2 s passes the pause of 2 s, so "w" ends and the older routine gets its turn.
  StepSeconds(0.2);
  std::string frames;
  while (!frames.ends_with('!')) frames += '|' + TickRoutines();
  EXPECT_THAT(frames, testing::MatchesRegex(R"(\|+a\|b\|+!)"));
}

TEST_F(FrameServices, ARoutineMayStopItselfOrFail) {
  Start(Spell("oldest", CWaitForNextFrame{}));
  // Declared ahead so that the work can capture it by reference; Start fills it in before a tick
  // runs the work.
  CCoroutineMgr::Started self;
  self = Start(Do([&] {
    Start(Spell("child", CHoldForSecond{0}));
    CCoroutineMgr::Ins()->Tick(0);
    CCoroutineMgr::Ins()->StopCoroutine(self, true);
  }));
  Start(Do([] { throw engine::Error("broken"); }));
  EXPECT_THROW(TickRoutines(), engine::Error);
  while (notes.empty()) notes = TickRoutines();
  EXPECT_EQ(notes, "o");
}

TEST_F(FrameServices, TheServerClockRunsOnFromWhereItWasSet) {
  ServerTimeMgr::Ins()->UpdateSTime(1000);
  StepSeconds(2);
  EXPECT_NEAR(ServerTimeMgr::Ins()->GetMSTime(), 1'002'000, 1);
}

TEST(Counter, StopsAtItsTotalUnlessThatIsInfinite) {
  Counter counter(10);
  EXPECT_FALSE(counter.Increase(4));
  EXPECT_FLOAT_EQ(counter.RemainNormalized(), 0.6F);
  // 4 + 7 would be 11, so the count is held at 10 and the call reports that the total is reached.
  EXPECT_TRUE(counter.Increase(7));
  EXPECT_EQ(counter.Current(), 10);
  counter.Redefine(-1);
  EXPECT_FALSE(counter.Increase(1e30F));
  EXPECT_EQ(counter.CurrentNormalized(), 1);
}

}  // namespace
}  // namespace game
