/*
 * Checks how raw input becomes touches, mouse state and keystrokes frame by frame, and how the
 * screen picks its orientation. Most tests feed a replay or direct events, begin a number of
 * frames and compare the touches seen in each. Events that come too close together must spread
 * over later frames so that none is lost.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputReplay.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The touches of the next frames, one text a frame.
std::vector<std::string> Frames(int count, InputReplay replay = {}) {
  // Indexed by the value of the touch phase, so the names must keep the order of that enum.
  constexpr std::array kPhases = {"began", "moved", "still", "ended", "canceled"};
  std::vector<std::string> frames;
  for (int frame = 1; frame <= count; ++frame) {
    // Fed before the frame begins, so that an event for a frame is seen in that same frame.
    // Counting starts at 1 on each call.
    replay.FeedUpTo(frame);
    InputFeed::BeginFrame();
    std::string& text = frames.emplace_back();
    for (const Touch& touch : Input::touches()) {
      text += fmt::format("[{} {} {}]", touch.fingerId, kPhases[static_cast<int>(touch.phase)], touch.position.x);
    }
  }
  return frames;
}

TEST(Input, TouchesGoThroughTheirPhases) {
  // Frame 2 has no events, so the finger that is down counts as still. The comment line and the
  // carriage return must not disturb the replay.
  const InputReplay replay("1 down 0 10 0\n# a comment\n3 move 0 15 0\r\n3 down 1 50 0\n4 up 0 16 0\n5 up 1 50 0", "");
  EXPECT_THAT(Frames(6, replay), ElementsAre("[0 began 10]", "[0 still 10]", "[0 moved 15][1 began 50]",
                                             "[0 ended 16][1 still 50]", "[1 ended 50]", ""));
}

TEST(Input, TapsWithinOneFrameAreAllSeen) {
  // A touch shows one phase a frame, so four events of one frame take four frames to play out.
  const InputReplay replay("1 down 0 1 0\n1 up 0 1 0\n1 down 0 2 0\n1 up 0 2 0", "");
  EXPECT_THAT(Frames(5, replay), ElementsAre("[0 began 1]", "[0 ended 1]", "[0 began 2]", "[0 ended 2]", ""));
}

TEST(Input, LosingTheFocusCancelsTouches) {
  // Both calls come before the first frame, yet the touch must begin before it is canceled.
  InputFeed::FingerDown(0, {5, 5});
  InputFeed::CancelAll();
  EXPECT_THAT(Frames(3), ElementsAre("[0 began 5]", "[0 canceled 5]", ""));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, AWheelNotchIsAPinchThatAPressWaitsFor) {
  // The pinch is centred on the pointer at 500. Its fingers start 120 to either side, at 380 and
  // 620, and move to 130. The press from frame 2 is held back until both have lifted, and so
  // begins in frame 4.
  InputFeed::FingerMove(0, {500, 300});
  InputFeed::Wheel(1);
  EXPECT_THAT(Frames(4, InputReplay("2 down 0 7 7", "")),
              ElementsAre("[0 began 380][1 began 620]", "[0 moved 370][1 moved 630]", "[0 ended 370][1 ended 630]",
                          "[0 began 7]"));
}

TEST(Input, OnEditorPlatformsTheMouseStaysAMouse) {
  Application::Configure({.platform = Platform::WindowsEditor});
  // Press and release come before one frame, so the press shows in the first and the release only
  // in the second.
  InputFeed::MouseButton(0, true, {3, 4});
  InputFeed::MouseButton(0, false, {3, 4});
  InputFeed::Wheel(-2);
  EXPECT_THAT(Frames(1), ElementsAre(""));
  EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition().y, 4);
  // A notch is worth 0.1 on this axis.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButton(0));
  EXPECT_EQ(Input::wheelNotches(), 0);
}

TEST(Input, TypingKeepsItsOrderAndLastsOneFrame) {
  // The text runs to the end of its line, spaces included, so the four lines make four keystrokes.
  Frames(1, InputReplay("1 text 你好 you\n1 key backspace\n1 key backspace\n1 text !", ""));
  ASSERT_EQ(Input::keystrokes().size(), 4);
  EXPECT_EQ(Input::keystrokes()[0].text, "你好 you");
  EXPECT_EQ(Input::keystrokes()[2].key, Key::Backspace);
  EXPECT_TRUE(Input::GetKeyDown(Key::Backspace));
  Frames(1);
  EXPECT_TRUE(Input::keystrokes().empty());
  EXPECT_FALSE(Input::GetKeyDown(Key::Backspace));
}

TEST(Input, AReplayNamesItsBadLine) {
  for (const std::string line :
       {"down 0 1 1", "1 down 0 1", "1 down 0 nan 1", "1 key what", "1 jump", "1 pause 2", "await", "1 screenshot"}) {
    EXPECT_THAT([&] { InputReplay("1 pause\n" + line, "taps.txt"); },
                testing::ThrowsMessage<Error>(testing::StartsWith("taps.txt:2: ")))
        << line;
  }
}

TEST(Screen, RotatesOnlyToAllowedOrientations) {
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  // Now taller than wide, the screen turns to portrait. Once both portrait orientations are barred
  // it goes back to landscape, whatever its shape.
  Screen::Resize(750, 1334);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetAutorotatesTo(ScreenOrientation::Portrait, false);
  Screen::SetAutorotatesTo(ScreenOrientation::PortraitUpsideDown, false);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::setOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
}

}  // namespace
}  // namespace engine
