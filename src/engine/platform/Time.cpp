/*
 * Advances game time and real time once a frame and meters out fixed steps. `BeginFrame` measures
 * the frame, or takes the manual step, and adds the scaled length to a backlog; `TakeFixedStep`
 * then draws on that backlog until less than one step is left. All of it lives in one shared
 * `Clock`, whose values stay put between frames, except that real time and the date run on unless
 * the clock is manual. The setters check their input first, so a rejected value leaves the old one
 * in force.
 */
#include "engine/platform/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace engine {
namespace {

using std::chrono::steady_clock;
using std::chrono::system_clock;
using Duration = std::chrono::duration<double>;

/// After a stall the game slows down rather than jumps.
constexpr double kLongestFrame = 1.0 / 3;
// Bounds the fixed steps that one frame can owe, so that a high scale with a short step cannot
// hold a frame up without end.
constexpr double kMostFixedSteps = 1000;
constexpr float kHighestScale = 100;
constexpr float kShortestFixedStep = 0.001F;

struct Clock {
  steady_clock::time_point start = steady_clock::now();
  system_clock::time_point utcAtStart = system_clock::now();
  // Empty while the clock follows real time.
  std::optional<double> manualStep;
  int frameCount = 0;
  float scale = 1;
  float fixedStep = 0.02F;
  double delta = 0;
  double unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  // Game time not yet taken by fixed steps; what is left carries over to the next frame.
  double fixedBacklog = 0;
};

Clock& TheClock() { return Service<Clock>(); }

system_clock::duration SinceStart() {
  // Rounded because sums of steps are inexact: ten steps of 0.1 add up to just under 1, which
  // truncation would turn into 999999 microseconds.
  return std::chrono::round<std::chrono::microseconds>(Duration(Time::realtimeSinceStartup()));
}

// A NaN may carry a sign, which formatting would show as "-nan".
std::string Spelled(float number) { return std::isnan(number) ? "NaN" : fmt::format("{}", number); }

}  // namespace

int Time::frameCount() { return TheClock().frameCount; }
float Time::deltaTime() { return static_cast<float>(TheClock().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(TheClock().unscaledDelta); }
double Time::time() { return TheClock().time; }
double Time::unscaledTime() { return TheClock().unscaledTime; }
float Time::timeScale() { return TheClock().scale; }
float Time::fixedDeltaTime() { return TheClock().fixedStep; }
std::optional<double> Time::manualStep() { return TheClock().manualStep; }
void Time::setManualStep(double seconds) { TheClock().manualStep = seconds; }

double Time::realtimeSinceStartup() {
  const Clock& clock = TheClock();
  return clock.manualStep ? clock.unscaledTime : Duration(steady_clock::now() - clock.start).count();
}

system_clock::time_point Time::utcNow() {
  return manualStep() ? TheClock().utcAtStart + SinceStart() : system_clock::now();
}

// Takes off the time already run, so that `utcNow` gives `now` at this moment and moves on from
// there.
void Time::setUtcNow(system_clock::time_point now) { TheClock().utcAtStart = now - SinceStart(); }

float Time::CheckedScale(float scale) {
  // Written as a negation because comparisons with NaN are false, so NaN is refused too.
  if (!(scale >= 0 && scale <= kHighestScale)) {
    throw Error("the time scale must be from 0 to {}, not {}", kHighestScale, Spelled(scale));
  }
  return scale;
}

float Time::CheckedFreezableScale(float scale) {
  if (!(scale <= kHighestScale))
    throw Error("the time scale must be at most {}, not {}", kHighestScale, Spelled(scale));
  return scale;
}

double Time::CheckedDelay(double seconds) {
  if (std::isnan(seconds)) throw Error("a delay must be a number of seconds, not NaN");
  return std::max(0.0, seconds);
}

void Time::setTimeScale(float scale) { TheClock().scale = CheckedScale(scale); }

void Time::setFixedDeltaTime(float seconds) {
  // A step of 0 would never use up the backlog, and `TakeFixedStep` would never give false.
  if (!(seconds >= kShortestFixedStep)) throw Error("a fixed step must be at least {} s", kShortestFixedStep);
  TheClock().fixedStep = seconds;
}

void Time::BeginFrame() {
  Clock& clock = TheClock();
  ++clock.frameCount;
  // Must come before `unscaledTime` moves, which still holds the start of the previous frame. The
  // first real frame spans the time since the clock was made.
  clock.unscaledDelta = clock.manualStep.value_or(realtimeSinceStartup() - clock.unscaledTime);
  clock.unscaledTime += clock.unscaledDelta;
  // Only measured time is capped, not a manual step. A stall of 0.5 s at scale 2 gives a `delta`
  // of about 0.67 but an `unscaledDelta` of 0.5.
  clock.delta = clock.manualStep.value_or(std::min(clock.unscaledDelta, kLongestFrame)) * clock.scale;
  clock.time += clock.delta;
  // Game time beyond the cap is dropped for fixed steps, though `time` keeps it. At scale 100 a
  // frame may last 33.3 s, of which steps of 0.02 s get about 20.
  clock.fixedBacklog = std::min(clock.fixedBacklog + clock.delta, kMostFixedSteps * clock.fixedStep);
}

bool Time::TakeFixedStep() {
  Clock& clock = TheClock();
  // A backlog of 0.05 with steps of 0.02 gives true twice, then false with 0.01 left.
  if (clock.fixedBacklog < clock.fixedStep) return false;
  clock.fixedBacklog -= clock.fixedStep;
  return true;
}

void Time::Describe(meta::Class<Time>& c) {
  c.Publish("Engine");
  c.StaticProperty<&Time::frameCount>("frameCount");
  c.StaticProperty<&Time::deltaTime>("deltaTime");
  c.StaticProperty<&Time::unscaledDeltaTime>("unscaledDeltaTime");
  c.StaticProperty<&Time::time>("time");
  c.StaticProperty<&Time::unscaledTime>("unscaledTime");
  c.StaticProperty<&Time::realtimeSinceStartup>("realtimeSinceStartup");
  c.StaticProperty<&Time::timeScale, &Time::setTimeScale>("timeScale");
  c.StaticProperty<&Time::fixedDeltaTime, &Time::setFixedDeltaTime>("fixedDeltaTime");
}

}  // namespace engine
