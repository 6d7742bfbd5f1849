#pragma once

#include <memory>
#include <string>

namespace engine {

/// The one window, with an OpenGL ES 3 context (24 depth and 8 stencil bits) that is current on the main thread for as
/// long as it lives. It must outlive whatever holds GL objects, so make it before the engine.
class Window {
 public:
  enum class Mode {
    Visible,    ///< Resizable, on the display.
    Offscreen,  ///< Of a fixed size; needs no display.
  };

  static constexpr int kUsualRefreshRate = 60;

  /// Throws when the system cannot give the window or the context.
  Window(Mode mode, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Whether there is a GL context to draw into.
  static bool Exists();

  /// Hands the window's events to `InputFeed`, `Screen` and `Application`, and applies their settings to it.
  void PumpEvents();

  /// Shows what was drawn; the back buffer is undefined afterwards.
  void Present();

  /// What was drawn and not yet shown, as the bytes of a PNG file.
  std::string Capture() const;

  /// The display's frames per second.
  int refreshRate() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
