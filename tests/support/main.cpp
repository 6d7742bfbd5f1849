/*
 * Runs the tests and fails each one that leaves a log entry above plain information unclaimed. A
 * listener gathers entries in one list; tests take out those they expect, and the watcher empties
 * the rest after each test, so nothing carries over to the next.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "support/ExpectedLog.h"

namespace {

std::vector<engine::LogEntry> entries;

std::vector<engine::LogEntry> TakeEntries() {
  engine::Log::DeliverPending();
  return std::exchange(entries, {});
}

class LogWatcher : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override {
    // Comes first, so that what the services log while ending still counts against this test.
    engine::EndServices();
    for (const engine::LogEntry& entry : TakeEntries()) {
      if (entry.kind == engine::LogKind::Info) continue;
      ADD_FAILURE() << "Unexpected log entry: " << entry.message << '\n' << entry.stackTrace;
    }
  }
};

}  // namespace

int support::TakeLogged(std::string_view text) {
  engine::Log::DeliverPending();
  // Removes the matches and returns their number, which lets a test claim its expected errors
  // before the watcher looks.
  return static_cast<int>(std::erase_if(
      entries, [&](const engine::LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

std::vector<std::string> support::TakeLog() {
  std::vector<std::string> messages;
  for (engine::LogEntry& entry : TakeEntries()) messages.push_back(std::move(entry.message));
  return messages;
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::Log::SetPrinting(std::getenv("GAME_TEST_LOG") != nullptr);
  // Must live until the tests have run, hence a named local.
  const engine::LogListener listener([](const engine::LogEntry& entry) { entries.push_back(entry); });
  // GoogleTest takes the watcher over.
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<LogWatcher>().release());
  return RUN_ALL_TESTS();
}
