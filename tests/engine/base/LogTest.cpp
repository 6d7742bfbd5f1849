/*
 * Checks how the log treats its listeners: what a listener logs or throws becomes an entry without
 * calling it again, and another thread's entry waits for delivery on the main thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "support/ExpectedLog.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Log, AListenerThatLogsOrThrowsIsNotCalledAgain) {
  int calls = 0;
  const LogListener listener([&](const LogEntry&) {
    ++calls;
    Log::Warning("echo");
    throw Error("broken {}", 1);
  });
  Log::Info("first");
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(support::TakeLog(), ElementsAre("first", "echo", "broken 1"));
}

TEST(Log, EntriesOfOtherThreadsReachListenersOnTheMainThread) {
  std::vector<bool> heardOnMain;
  const LogListener listener([&](const LogEntry&) { heardOnMain.push_back(OnMainThread()); });
  std::thread([] { Log::Info("from afar"); }).join();
  // The thread has been joined, so its entry exists by now and is only waiting.
  EXPECT_TRUE(heardOnMain.empty());
  Log::DeliverPending();
  EXPECT_THAT(heardOnMain, ElementsAre(true));
}

}  // namespace
}  // namespace engine
