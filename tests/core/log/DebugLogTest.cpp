/*
 * Checks the prefix of log lines, their buffering, errors shown on screen and lines written by
 * other threads. Each test makes the clock and frames advance itself, then takes the collected
 * lines and compares them. A worker's line passes through Loom's queue, so it shows up after the
 * main thread has called Loom::Tick.
 */
#include <latch>
#include <thread>

#include "core/CoreTest.h"
#include "core/frame/Loom.h"
#include "core/frame/OS.h"
#include "core/log/CallbackTools.h"
#include "core/log/DebugLog.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

using support::TakeLog;
using support::TakeLogged;
using testing::ElementsAre;
using testing::IsEmpty;
using Logging = CoreTest;

TEST_F(Logging, LinesCarryTheFrameAndTheTime) {
  // 0.0625 is exact in binary and is printed as 0.063, so the expected text does not depend on the
  // speed of the machine.
  engine::Time::setManualStep(0.0625);
  DebugLog::Log("{unformatted}");
  Step();
  DebugLog::Warning("{0} of {1}", 1, 2.5);
  DebugLog::Error(nullptr);
  // The format asks for a second argument that is not there. The call throws and adds no line to
  // the three expected below.
  EXPECT_THROW(DebugLog::Log("{1}", 0), engine::Error);
  EXPECT_THAT(TakeLog(), ElementsAre("[frame=(-_-), time=0.000] {unformatted}", "[frame=1, time=0.063] 1 of 2.5",
                                     "[frame=1, time=0.063] null mesage (-_-)"));
}

TEST_F(Logging, BufferedLinesComeOutBeforeAWarningOrEveryThreeSeconds) {
  DebugLog::setFlags(LogFlags::FlushAtIntervals);
  DebugLog::Tick();
  DebugLog::Log("a");
  DebugLog::Log("b");
  DebugLog::Warning("c");
  DebugLog::Log("d");
  // 2.9 s is short of the three-second interval, so "d" stays buffered; the further 0.2 s takes it
  // past.
  StepSeconds(2.9);
  DebugLog::Tick();
  EXPECT_THAT(TakeLog(), ElementsAre("a\nb\n", "c"));
  StepSeconds(0.2);
  DebugLog::Tick();
  EXPECT_THAT(TakeLog(), ElementsAre("d\n"));
}

TEST_F(Logging, OnlyDebugModeShowsAnErrorOnScreen) {
  std::vector<std::string> shown;
  DebugLog::SetPopNotify([&](const std::string& text) { shown.push_back(text); });
  DebugLog::PopError("lost {0}", 1);
  DebugLog::mIsDebug() = true;
  DebugLog::PopError("lost {0}", 2);
  EXPECT_THAT(shown, ElementsAre("lost 2"));
  EXPECT_EQ(TakeLogged("lost"), 2);
}

TEST_F(Logging, AWorkersLineWaitsForTheMainThreadAndCarriesTheCachedClock) {
  // The real frame count moves on here, but the worker's line shows the 7 set below and time
  // 0.000, which are the cached values.
  Step(30);
  OS::setFrameCount(7);
  std::jthread([] { DebugLog::Log("hello"); }).join();
  EXPECT_THAT(TakeLog(), IsEmpty());
  Loom::Tick();
  EXPECT_THAT(TakeLog(), ElementsAre("[frame=7, time=0.000] hello"));
}

TEST_F(Logging, SeveralThreadsLoseNoLineWhileFramesRun) {
  constexpr int kWriters = 6;
  constexpr int kLines = 200;
  std::latch finished(kWriters);
  for (int writer = 0; writer < kWriters; ++writer) {
    Loom::RunAsync([&finished, writer] {
      for (int line = 0; line < kLines; ++line) DebugLog::Log("writer {0} line {1}", writer, line);
      finished.count_down();
    });
  }
  for (int frame = 0; !finished.try_wait(); ++frame) {
    OS::setFrameCount(frame);
    Loom::Tick();
    DebugLog::Tick();
  }
  // A worker may log its last line after the loop's final Loom::Tick and before the latch is seen
  // open, so the queue is emptied once more.
  Loom::Tick();
  for (int writer = 0; writer < kWriters; ++writer) EXPECT_EQ(TakeLogged(Format("] writer {0} line", writer)), kLines);
  EndEngine();
}

TEST_F(Logging, AFailingCallbackIsLoggedAndCleared) {
  std::function<void(int)> handler = [](int) { throw engine::Error("broken"); };
  CallbackTools::Handle(handler, 42, "[Title]", "more");
  EXPECT_FALSE(handler);
  EXPECT_EQ(TakeLogged("[CallbackTools.Handle()] [Title] more, ex= broken,\n\n StackTrace=,\n\n this= 42"), 1);
}

}  // namespace
}  // namespace game
