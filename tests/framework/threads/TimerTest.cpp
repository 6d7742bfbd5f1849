/*
 * Checks that timer records tick once per interval across pauses, removals and a new interval, and
 * that the dispatcher runs pushed actions before its tick callbacks. The first test drives the
 * manager from Lua, the second calls Tick on a dispatcher of its own.
 */
#include "framework/threads/ThreadDispatcher.h"
#include "framework/threads/TimerManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

using TimerTest = support::GameTest;

struct Target : engine::Object, ITimerBehaviour {
  void TimerUpdate() override {}
};

TEST_F(TimerTest, RecordsRunOnceAnIntervalAndResumeAfterAPauseOrARemoval) {
  Target target;
  const auto info = engine::Make<TimerInfo>("label", &target);
  SetGlobal("info", info);
  Lua("timers = ClientFramework.TimerManager.Ins timers:AddTimerEvent(info) timers:AddTimerEvent(info)");
  StepSeconds(2.5);
  EXPECT_EQ(info->tick, 3);

  Lua("timers:StopTimerEvent(info)");
  StepSeconds(2);
  Lua("timers:RemoveTimerEvent(info) timers:ResumeTimerEvent(info) timers:StartTimer(0.5)");
  EXPECT_EQ(Lua<float>("return timers.Interval"), 0.5F);
  StepSeconds(0.9);
  // In 0.9 seconds at an interval of 0.5 the record ticks at the start and once more: 3 + 2.
  EXPECT_EQ(info->tick, 5);

  Lua("timers:StopTimer()");
  StepSeconds(1);
  EXPECT_EQ(info->tick, 5);

  Lua("timers:RemoveTimerEvent(info) timers:StartTimer(1) info = nil");
  StepSeconds(1);
  luaState().CollectGarbage();
  // Lua's reference goes with the collection, so one holder means that the manager kept none.
  EXPECT_EQ(info.holders(), 1);
}

TEST(ThreadDispatcher, RunsWhatItsActionsPushBeforeTheTickCallbacks) {
  ThreadDispatcher dispatcher;
  std::string order;
  dispatcher.AddOnTick([&](float) { order += "tick"; });
  dispatcher.RemoveOnTick(dispatcher.AddOnTick([&](float) { order += "removed"; }));
  dispatcher.Push([&] {
    dispatcher.Push([&] { order += "inner "; });
    throw std::runtime_error("ignored");
  });
  dispatcher.Tick(1);
  EXPECT_EQ(order, "inner tick");
}

}  // namespace
}  // namespace game
