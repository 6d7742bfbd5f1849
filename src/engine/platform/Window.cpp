#include "engine/platform/Window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Png.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// The GL context belongs to the thread, not to an engine.
bool windowExists = false;

[[noreturn]] void Fail(std::string_view what) { throw Error("Cannot {}: {}", what, SDL_GetError()); }

class VideoSystem {
 public:
  explicit VideoSystem(Window::Mode mode) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
#ifdef __SANITIZE_ADDRESS__
    // The desktop's message bus keeps a buffer that nothing ever frees.
    const __lsan::ScopedDisabler notOurs;
#endif
    if (SDL_VideoInit(mode == Window::Mode::Offscreen ? "offscreen" : nullptr) != 0) Fail("start the video system");
  }
  ~VideoSystem() {
    SDL_VideoQuit();
    SDL_Quit();
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

/// Without a display SDL quietly falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Graphics drivers keep allocations in their statics. Unloading them would turn those into leaks without a name.
void KeepDriversLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The graphics driver takes and frees megabytes a frame for what it draws. Were they handed back to the system as soon
/// as they are free, the next frame would fault every page of them in again, zeroed, and so pay for each quad twice.
void KeepFreedMemory() {
#ifdef __GLIBC__
  // Setting one limit stops the allocator from adapting the other, so both are set: large blocks still come from the
  // heap up to the highest limit that it would adapt to by itself.
  constexpr int kLargestFromHeap = 32 << 20;
  constexpr int kFreeKeptOnTop = 64 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestFromHeap);
  mallopt(M_TRIM_THRESHOLD, kFreeKeptOnTop);
#endif
}

Key KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_AC_BACK, Key::Escape}, {SDLK_KP_ENTER, Key::Return}, {SDLK_UP, Key::Up},     {SDLK_DOWN, Key::Down},
      {SDLK_RIGHT, Key::Right},    {SDLK_LEFT, Key::Left},       {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}};
  for (const auto& [theirs, ours] : kKeys) {
    if (theirs == code) return ours;
  }
  return code <= SDLK_DELETE ? Key{code} : Key::None;
}

Vector2 ScreenPoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(Screen::height() - 1 - y)}; }

void FeedButton(const SDL_MouseButtonEvent& event) {
  if (event.button > SDL_BUTTON_RIGHT) return;
  const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
  InputFeed::MouseButton(button, event.state == SDL_PRESSED, ScreenPoint(event.x, event.y));
}

/// Away from the user is positive, whichever way the system has the wheel turn the content.
float Notches(const SDL_MouseWheelEvent& event) {
  return event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  if (key != Key::None) (event.state == SDL_PRESSED ? InputFeed::KeyDown : InputFeed::KeyUp)(key);
}

void FeedWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::Resize(event.data1, event.data2);
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputFeed::CancelAll();
    case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
    default: return;
  }
}

/// Numbers the fingers of a touch screen: each takes the lowest number that is free.
class Fingers {
 public:
  void Feed(const SDL_TouchFingerEvent& event) {
    const Vector2 position{event.x * Screen::width(), (1 - event.y) * Screen::height()};
    auto slot = std::find(down_.begin(), down_.end(), event.fingerId);
    if (slot == down_.end() && event.type == SDL_FINGERDOWN) slot = std::find(down_.begin(), down_.end(), std::nullopt);
    if (slot == down_.end()) return;

    const int finger = static_cast<int>(slot - down_.begin());
    if (event.type == SDL_FINGERDOWN) {
      *slot = event.fingerId;
      InputFeed::FingerDown(finger, position);
    } else if (event.type == SDL_FINGERUP) {
      slot->reset();
      InputFeed::FingerUp(finger, position);
    } else {
      InputFeed::FingerMove(finger, position);
    }
  }

 private:
  std::array<std::optional<SDL_FingerID>, 10> down_;
};

}  // namespace

struct Window::State {
  explicit State(Mode mode) : video(mode) {}

  void Feed(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: return Application::Quit();
      case SDL_WINDOWEVENT: return FeedWindowEvent(event.window);
      case SDL_MOUSEMOTION: return InputFeed::FingerMove(0, ScreenPoint(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return FeedButton(event.button);
      case SDL_MOUSEWHEEL: return InputFeed::Wheel(Notches(event.wheel));
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return fingers.Feed(event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return FeedKey(event.key);
      case SDL_TEXTINPUT: return InputFeed::Text(event.text.text);
      default: return;
    }
  }

  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
  Fingers fingers;
};

Window::Window(Mode mode, int width, int height) {
  if (windowExists) throw Error("There is a window already");
  state_ = std::make_unique<State>(mode);
  if (mode == Mode::Visible && FellBackToNoDisplay()) throw Error("Cannot open a window: there is no display");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  const Uint32 flags = SDL_WINDOW_OPENGL | (mode == Mode::Visible ? SDL_WINDOW_RESIZABLE : 0);
  state_->window.reset(SDL_CreateWindow("Game", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!state_->window) Fail("open a window");
  state_->context.reset(SDL_GL_CreateContext(state_->window.get()));
  if (!state_->context) Fail("create an OpenGL ES 3 context");
  // The main loop keeps the pace itself, and a stepped run must not wait for the display.
  SDL_GL_SetSwapInterval(0);
  KeepDriversLoaded();
  KeepFreedMemory();
  windowExists = true;
}

Window::~Window() { windowExists = false; }

bool Window::Exists() { return windowExists; }

void Window::PumpEvents() {
  if (Input::textEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    (Input::textEntry() ? SDL_StartTextInput : SDL_StopTextInput)();
  }
  (Screen::sleepTimeout() == Screen::kNeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
  for (SDL_Event event; SDL_PollEvent(&event);) state_->Feed(event);
}

void Window::Present() { SDL_GL_SwapWindow(state_->window.get()); }

std::string Window::Capture() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(state_->window.get(), &width, &height);
  std::vector<std::uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return EncodePng(width, height, pixels);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace engine
