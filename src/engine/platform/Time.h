#pragma once

#include <chrono>
#include <optional>

#include "engine/meta/Fwd.h"

namespace engine {

/// The clocks, in seconds. Main thread only.
///
/// On the manual clock every frame lasts one given step, and real time and the date move only with the frames.
class Time {
 public:
  /// 0 before the first frame.
  static int frameCount();
  /// The length of this frame in game time: real time, at most a third of a second of it, times `timeScale`.
  static float deltaTime();
  static float unscaledDeltaTime();
  /// The sum of `deltaTime` up to and including this frame.
  static double time();
  static double unscaledTime();
  /// Moves within a frame too, unless the clock is manual.
  static double realtimeSinceStartup();
  static std::chrono::system_clock::time_point utcNow();

  /// From 0 to 100, as every time scale: any other, NaN among them, is an error. A change takes effect with the next
  /// frame.
  static float timeScale();
  static void setTimeScale(float scale);

  // The rules that every setter of a time scale or of a delay follows, so that scripts meet one of each.
  /// A time scale: throws unless it is from 0 to 100.
  static float CheckedScale(float scale);
  /// A time scale where one of 0 or less freezes: throws for NaN and for one above 100.
  static float CheckedFreezableScale(float scale);
  /// A delay in seconds: throws for NaN, and gives 0 for one below that.
  static double CheckedDelay(double seconds);
  /// The game time between fixed steps, 0.02 at first.
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);

  /// The length of each frame while the clock is manual.
  static std::optional<double> manualStep();
  /// Switches to the manual clock, or changes its step.
  static void setManualStep(double seconds);
  /// Sets the date on the manual clock.
  static void setUtcNow(std::chrono::system_clock::time_point now);

  static void Describe(meta::Class<Time>& c);

 private:
  friend class Engine;

  static void BeginFrame();
  /// Takes one fixed step out of the game time that has passed, if there is that much.
  static bool TakeFixedStep();
};

}  // namespace engine
