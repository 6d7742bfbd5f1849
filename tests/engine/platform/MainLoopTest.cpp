/*
 * Runs the main loop over scripted input and checks which frames run, who hears of pauses and how
 * long it takes. A replay is text with a number and an action on a line; RunMainLoop takes it with
 * an engine, an optional window and a limit on passes, and the tests then read the time counters
 * and recorded notices. The fixture brings a running engine, so a test that builds its own calls
 * EndEngine first.
 */
#include <chrono>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/Time.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace testing;

struct PauseRecorder : Component {
  std::vector<std::pair<int, bool>> notices;

  void OnPause(bool paused) override { notices.emplace_back(Time::frameCount(), paused); }
  static void Describe(meta::Class<PauseRecorder, Component>&) {}
};

using MainLoop = support::EngineTest;

TEST_F(MainLoop, ScriptsSeeReplayedInputInItsFrameAndMayQuit) {
  Lua(R"(
    local Input = Engine.Input
    UpdateBeat:Add(function()
      if Input.touchCount == 1 and Input.GetTouch(0).phase == Engine.TouchPhase.Began then
        Engine.Preferences.SetString('tap', Engine.Time.frameCount .. ' at ' .. Input.touches[1].position.x)
      end
      if Input.GetKeyDown(Engine.Key.Escape) then Engine.Application.Quit() end
    end))");
  RunMainLoop(runningEngine(), nullptr, InputReplay("3 down 0 40 50\n7 key escape", ""), 100);
  // Escape comes at 7, far below the limit of 100, so it was the script's quit that ended the run.
  EXPECT_EQ(Time::frameCount(), 7);
  // Already on disk, so a kill would not lose it.
  EXPECT_THAT(files::Read(Application::persistentDataPath() + "/preferences.txt"), Optional(HasSubstr("3 at 40")));
}

TEST_F(MainLoop, AReplayWaitsForTheLogAndThenCountsAnew) {
  const auto& recorder = SceneObject::New().AddComponent<PauseRecorder>();
  Application::setRunInBackground(true);
  Lua(R"(UpdateBeat:Add(function() print("frame " .. Engine.Time.frameCount .. ".") end))");
  // Numbers count on from the awaited line: 3 after frame 6 means 9, and the notice goes out
  // before that frame starts, at count 8. Frame 2 was logged before the earlier matches, so the
  // last pause never comes. The full stop keeps "frame 2." from matching "frame 20.".
  const InputReplay replay("await frame 6.\n3 pause\nawait frame 8.\n1 resume\nawait frame 2.\n1 pause", "");
  RunMainLoop(runningEngine(), nullptr, replay, 20);
  EXPECT_THAT(recorder.notices, ElementsAre(Pair(8, true), Pair(9, false)));
}

TEST_F(MainLoop, APauseIsAnnouncedAndStopsFramesUnlessTheyRunInTheBackground) {
  const auto& recorder = SceneObject::New().AddComponent<PauseRecorder>();
  const InputReplay replay("3 pause\n4 pause\n8 resume", "");
  RunMainLoop(runningEngine(), nullptr, replay, 10);
  // The limit counts passes, not frames: passes 3 to 7 are paused, which leaves 1, 2, 8, 9 and 10.
  // The second pause changes nothing and sends no notice.
  EXPECT_EQ(Time::frameCount(), 5);
  EXPECT_THAT(recorder.notices, ElementsAre(Pair(2, true), Pair(2, false)));

  EndEngine();
  Engine next(kStep);
  Application::setRunInBackground(true);
  RunMainLoop(next, nullptr, replay, 10);
  EXPECT_EQ(Time::frameCount(), 10);
}

TEST_F(MainLoop, APausedWindowIsAwaitedAtTheFrameRateEvenOnTheManualClock) {
  Window window(Window::Mode::Offscreen, 8, 8);
  Application::setTargetFrameRate(100);
  const auto start = std::chrono::steady_clock::now();
  RunMainLoop(runningEngine(), &window, InputReplay("1 pause", ""), 11);
  // Ten of the eleven passes wait 10 ms each, 100 ms in all, so 80 leaves some slack.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(80));
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(MainLoop, NeverRunsAheadOfTheTargetFrameRate) {
  EndEngine();
  Engine realTime;
  Application::setTargetFrameRate(100);
  // Six frames at 100 a second have five gaps of 10 ms between them.
  RunMainLoop(realTime, nullptr, {}, 6);
  EXPECT_GE(Time::unscaledTime(), 0.05);
}

}  // namespace
}  // namespace engine
