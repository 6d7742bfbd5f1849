#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// How far a player goes from `from` in a direction (1 or -1) until it next meets the moment `at` of its clip.
double DistanceTo(double at, double from, double direction, double length, WrapMode mode) {
  const auto withLaps = [&](double moment, double lap) {
    const double distance = (moment - from) * direction;
    return distance - std::floor(distance / lap) * lap;
  };
  if (length > 0 && mode == WrapMode::PingPong) return std::min(withLaps(at, 2 * length), withLaps(-at, 2 * length));
  if (length > 0 && mode == WrapMode::Loop) {
    // The end of a lap is the beginning of the next, but the first lap follows no other.
    return from == 0 && direction > 0 ? at : withLaps(at == length ? 0 : at, length);
  }
  return (at - from) * direction;
}

}  // namespace

struct ClipPlayer::Players {
  Roster<ClipPlayer> roster;
  FrameStep step{Phase::Animation, [this] { roster.ForEach([](ClipPlayer& player) { player.Step(); }); }};
};

void ClipPlayer::OnEnable() { seat_.Join(Service<Players>().roster, *this); }

void ClipPlayer::OnDisable() { seat_.Leave(); }

void ClipPlayer::Pass(AnimationClip& clip, WrapMode mode, double from, double to) {
  const auto& events = clip.events();
  for (size_t i = 0; i < events.size(); ++i) {
    const double distance = DistanceTo(events[i].time, from, to < from ? -1 : 1, clip.length(), mode);
    const bool endsLap = events[i].time == clip.length();
    // A clip that does not repeat may be left as soon as it reaches its end, so what lies there is due on arrival.
    const bool onArrival = endsLap && clip.length() > 0 && to > from && !Repeats(mode);
    const double step = std::abs(to - from);
    if (onArrival ? distance > 0 && distance <= step : distance >= 0 && distance < step) {
      due_.push_back({clip, i, distance, endsLap});
    }
  }
}

void ClipPlayer::AddToLayer(AnimationClip& clip, WrapMode mode, double time, float weight) {
  mixer_.Add(transform(), clip, clip.Wrap(time, mode), weight);
}

void ClipPlayer::Step() {
  due_.clear();
  Advance(Time::deltaTime());
  std::sort(due_.begin(), due_.end(), [](const DueEvent& a, const DueEvent& b) {
    return std::tuple(a.distance, !a.endsLap, a.index) < std::tuple(b.distance, !b.endsLap, b.index);
  });
  for (const DueEvent& due : due_) {
    if (!isActiveAndEnabled()) return;
    Guarded([&] {
      const ClipEvent& event = due.clip->events()[due.index];
      if (gameObject().SendMessage(event.method, event.argument())) return;
      Log::Error("\"{}\" has no method {} for the event of the clip \"{}\"", name(), event.method, due.clip->name);
    });
  }
}

float Finite(float value, std::string_view what) {
  if (!std::isfinite(value)) throw Error("{} cannot be {}", what, value);
  return value;
}

void ClipPlayer::Describe(meta::Class<ClipPlayer, Component>&) {}

}  // namespace engine
