/*
 * Brings each component's hooks in line with its state and runs the per-frame ones from shared
 * rosters. Changes of activity or enabling pass through Reconcile, which flips the running flag,
 * moves the component between rosters and calls the matching hook. A component waits in the start
 * roster until its first start and only then joins the rosters of the updates it overrides.
 * Routines are listed per component, so that they can be stopped with it.
 */
#include "engine/scene/Component.h"

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// First-frame hooks that make further components are followed this far within one frame.
constexpr int kMostStartRounds = 32;

struct Hooks {
  Roster<Component> start;
  Roster<Component> fixed;
  Roster<Component> update;
  Roster<Component> late;
};

Routine Repeat(std::function<void()> call, double delay, double period) {
  double due = Time::time() + std::max(0.0, delay);
  do {
    co_await Seconds{due - Time::time()};
    Guarded(call);
    // The next call is counted from the last due time, so small delays do not add up: due at 1.0
    // with period 0.5 and run at 1.1, it is next due at 1.5. Run at 3.0 instead, it is due at 3.0,
    // and the missed calls are dropped.
    due = std::max(due + period, Time::time());
  } while (period > 0);
}

}  // namespace

struct Component::Schedule {
  Roster<Component>::Seat start;
  Roster<Component>::Seat fixed;
  Roster<Component>::Seat update;
  Roster<Component>::Seat late;
  std::vector<AssetRef<RunningRoutine>> routines;
};

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name; }

std::shared_ptr<Object> Component::Keeper() const { return owner_ ? owner_->Keeper() : nullptr; }

void Component::setEnabled(bool on) {
  enabled_ = on;
  // Before creation only the flag is stored, so OnEnable cannot run ahead of OnCreate.
  if (created_) Reconcile();
}

void Component::Destroy() { owner_->Doom(*this); }

void Component::DestroyImmediate() { owner_->Remove(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroying_) return nullptr;
  if (owner_->activeInHierarchy()) return Launch(std::move(routine), false);
  Log::Error("A routine cannot start on the inactive object \"{}\"", name());
  return nullptr;
}

RoutineHandle Component::InvokeRepeating(std::function<void()> call, double delay, double period) {
  if (destroying_ || owner_->isTemplate()) return nullptr;
  return Launch(Repeat(std::move(call), delay, period), true);
}

RoutineHandle Component::Launch(Routine routine, bool outlastsDeactivation) {
  auto& routines = schedule().routines;
  // Sweeping only when the list is full keeps thousands of waits on one component cheap.
  if (routines.size() == routines.capacity()) {
    std::erase_if(routines, [](const auto& ended) { return !ended; });
    // With 16 live entries and no room left, space for 32 is reserved, so the next sweep waits for
    // 16 more.
    routines.reserve(2 * routines.size());
  }
  AssetRef<RunningRoutine> running = Make<RunningRoutine>(std::move(routine));
  running->outlastsDeactivation_ = outlastsDeactivation;
  // The routine is listed before it runs, as its first stretch may already stop this component's
  // routines.
  routines.push_back(running);
  running->Resume();
  return running;
}

void Component::StopRoutine(RoutineHandle routine) {
  if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
  // The list and its size are read afresh at each step, in case stopping a routine changes them.
  for (std::size_t i = 0; schedule_ && i < schedule_->routines.size(); ++i) {
    RunningRoutine* routine = schedule_->routines[i];
    if (routine && (destroying_ || !routine->outlastsDeactivation_)) routine->Stop();
  }
}

void Component::Create() {
  if (created_ || destroying_ || !owner_->activeInHierarchy()) return;
  // Set before the hook, so that a nested call cannot create the component twice.
  created_ = true;
  Guarded([this] { OnCreate(); });
}

void Component::Reconcile() {
  const bool active = owner_->activeInHierarchy() && !destroying_;
  if (!active) StopAllRoutines();
  if (running_ == (active && created_ && enabled_)) return;
  // The flag and rosters change before the hook runs. An OnEnable that disables its own component
  // therefore reenters here, finds it running and gets a proper OnDisable.
  running_ = !running_;
  Reschedule();
  Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
  if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
}

Component::Schedule& Component::schedule() {
  if (!schedule_) schedule_ = std::make_unique<Schedule>();
  return *schedule_;
}

void Component::Reschedule() {
  const unsigned traits = type()->traits;
  // Returning here spares components without per-frame hooks the allocation of a schedule.
  if (traits == 0) return;
  const auto place = [this](Roster<Component>::Seat& seat, Roster<Component>& roster, bool wanted) {
    wanted&& running_ ? seat.Join(roster, *this) : seat.Leave();
  };
  Hooks& hooks = Service<Hooks>();
  // Any trait leads through the start roster, even without a Start of its own: with only kUpdate,
  // a component waits here first and then moves to the update roster alone.
  place(schedule().start, hooks.start, !started_);
  place(schedule().fixed, hooks.fixed, started_ && (traits & kFixed));
  place(schedule().update, hooks.update, started_ && (traits & kUpdate));
  place(schedule().late, hooks.late, started_ && (traits & kLate));
}

void Component::RunStarts() {
  Roster<Component>& waiting = Service<Hooks>().start;
  // Components still waiting after the last round stay in the roster for the next call.
  for (int round = 0; round < kMostStartRounds && !waiting.empty(); ++round) {
    waiting.ForEach([](Component& component) {
      // Marking and moving come first, so a Start that throws is not run again.
      component.started_ = true;
      component.Reschedule();
      component.Start();
    });
  }
}

void Component::RunFixedUpdates() {
  Service<Hooks>().fixed.ForEach([](Component& component) { component.FixedUpdate(); });
}

void Component::RunUpdates() {
  Service<Hooks>().update.ForEach([](Component& component) { component.Update(); });
}

void Component::RunLateUpdates() {
  Service<Hooks>().late.ForEach([](Component& component) { component.LateUpdate(); });
}

void Component::Describe(meta::Class<Component, Object>& c) {
  c.Publish("Engine");
  c.Property<&Component::enabled, &Component::setEnabled>("enabled", Saved | Script);
  c.Property<&Component::isActiveAndEnabled>("isActiveAndEnabled");
  c.Property<&Component::gameObject>("gameObject");
  c.Property<&Component::transform>("transform");
  // The name belongs to the object, so setting it through one component renames it for all.
  c.Property(
      "name", Script, [](Component& self) -> const std::string& { return self.name(); },
      [](Component& self, std::string_view name) { self.gameObject().name = name; });
  c.Property("tag", [](Component& self) -> const std::string& { return self.gameObject().tag; });
  SceneObject::DescribeSearches(c);
}

}  // namespace engine
