/*
 * Opens offscreen windows and checks their GL context, the picture they capture and what they make
 * of SDL events. The event tests push onto SDL's own queue, let PumpEvents drain it and call
 * InputFeed::BeginFrame before they read Input. Screen and Application show the results that are
 * not input, such as the size, the pause and the quit.
 */
#include <GLES3/gl3.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <stb_image.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

TEST(Window, GivesAContextWithoutADisplayAgainAndAgain) {
  for (int round = 0; round < 2; ++round) {
    // The window of the first round is destroyed at the end of the loop body, so the second round
    // proves that a context can be made again after one has gone.
    EXPECT_FALSE(Window::Exists());
    const Window window(Window::Mode::Offscreen, 64, 32);
    EXPECT_TRUE(Window::Exists());
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<std::uint8_t, 4> pixel{};
    // This is the corner farthest from the origin; it can hold the clear colour only if the buffer
    // really is 64 by 32.
    glReadPixels(63, 31, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_THAT(pixel, testing::ElementsAre(255, 0, 255, 255));
  }
}

TEST(Window, CapturesAnUprightOpaquePicture) {
  const Window window(Window::Mode::Offscreen, 1, 2);
  glClearColor(0, 0, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  // The scissor keeps the second clear to the bottom row, as GL counts rows from the bottom. An
  // upright picture starts with its top row, so blue must come before red. Both clears use alpha
  // 0, yet the capture must say 255.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glClearColor(1, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);

  const std::string png = window.Capture();
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> topDown(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), png.size(), &width, &height, nullptr, 4),
      stbi_image_free);
  EXPECT_THAT(std::vector(topDown.get(), topDown.get() + width * height * 4),
              testing::ElementsAre(0, 0, 255, 255, 255, 0, 0, 255));
}

TEST(Window, TurnsItsEventsIntoInput) {
  Window window(Window::Mode::Offscreen, 64, 32);
  for (SDL_Event event : {
           // The resize goes first because the mouse position is flipped against the current
           // height: SDL's y of 9 from the top becomes 100 - 1 - 9 = 90. With the old height of 32
           // it would be 22.
           SDL_Event{
               .window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_SIZE_CHANGED, .data1 = 200, .data2 = 100}},
           SDL_Event{
               .button =
                   {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 20, .y = 9}},
           SDL_Event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_ESCAPE}}},
           SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}},
           SDL_Event{.type = SDL_QUIT},
       }) {
    SDL_PushEvent(&event);
  }
  window.PumpEvents();
  InputFeed::BeginFrame();

  EXPECT_EQ(Screen::width(), 200);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 90));
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Application::paused());
  EXPECT_TRUE(Application::quitting());
}

TEST(Window, TurnsTheWheelAwayFromTheUserIntoPositiveNotches) {
  Window window(Window::Mode::Offscreen, 64, 32);
  for (SDL_Event event : {
           // A flipped event has its sign reversed, so -0.5 counts as 0.5, and both events add up
           // within the frame: 1 + 0.5 = 1.5.
           SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .direction = SDL_MOUSEWHEEL_NORMAL, .preciseY = 1}},
           SDL_Event{.wheel = {.type = SDL_MOUSEWHEEL, .direction = SDL_MOUSEWHEEL_FLIPPED, .preciseY = -0.5F}},
       }) {
    SDL_PushEvent(&event);
  }
  window.PumpEvents();
  InputFeed::BeginFrame();

  EXPECT_FLOAT_EQ(Input::wheelNotches(), 1.5F);
}

}  // namespace
}  // namespace engine
