#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/meta/Class.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Transform;

// Every class derived from it has a `Describe` of its own.
/// One behaviour of a scene object.
///
/// The constructor runs before the component has an object, and the saved fields arrive after it. The components of
/// a template get no hooks, so a setter must not reach out to a system unless the component `isActiveAndEnabled`.
/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  SceneObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// True from just before `OnEnable` to just before `OnDisable`.
  bool isActiveAndEnabled() const { return running_; }

  /// These search as `SceneObject`'s do, from the component's object.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> GetComponentInParent(bool includeInactive = false) const;

  /// Removes the component from its object at the end of the frame.
  void Destroy();
  void DestroyImmediate();

  /// Runs the routine up to its first wait. It ends when the component is destroyed or its object turns inactive;
  /// on an inactive object it is an error and does not start.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls `call` after `delay` seconds of game time and then every `period`, at most once a frame; only once when
  /// `period` is 0. It goes on while the object is inactive, and after a call that failed.
  RoutineHandle InvokeRepeating(std::function<void()> call, double delay, double period);
  /// Does nothing for a null handle.
  static void StopRoutine(RoutineHandle routine);
  /// Leaves the repeating calls.
  void StopAllRoutines();

  /// Once, when its object is first active, whether or not the component is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, in the first frame in which it runs, before any of its updates.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only if `OnCreate` ran. The whole tree that is being destroyed can still be used.
  virtual void OnDestroy() {}

  // These reach the components that are active and enabled.

  /// Its object, or one above it, has another parent.
  virtual void OnParentChanged() {}
  /// Its object gained or lost a child, a child was switched on or off, or their order changed.
  virtual void OnChildrenChanged() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// For the components of a template, the template.
  std::shared_ptr<Object> Keeper() const override;

  /// The per-frame hooks that `T` overrides; a component is called for no others.
  template <class T>
  static constexpr unsigned TraitsOf() {
    // Naming an override either gives another type than naming the empty hook, or fails because it is not public.
    return (requires { Inherited(&T::Start); } ? 0 : kStart) | (requires { Inherited(&T::FixedUpdate); } ? 0 : kFixed) |
           (requires { Inherited(&T::Update); } ? 0 : kUpdate) | (requires { Inherited(&T::LateUpdate); } ? 0 : kLate);
  }

  static void Describe(meta::Class<Component, Object>& c);

 private:
  friend class Engine;
  friend class SceneObject;

  static constexpr unsigned kStart = 1, kFixed = 2, kUpdate = 4, kLate = 8;
  static void Inherited(void (Component::*)());

  /// What only a component with per-frame hooks or routines needs.
  struct Schedule;

  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();

  /// Each runs the hook that is owed, if any. Hooks may change anything, so they look at the state afresh.
  void Create();
  void Reconcile();
  void Finish();

  void Reschedule();
  Schedule& schedule();
  RoutineHandle Launch(Routine routine, bool outlastsDeactivation);

  SceneObject* owner_ = nullptr;
  std::unique_ptr<Schedule> schedule_;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroying_ = false;
};

}  // namespace engine
