#pragma once

#include <string>

#include "core/singletons/BaseBehaviour.h"
#include "engine/base/Service.h"

namespace game {

/// Class attribute: whether `Ins` may create a missing manager, and from what. Without one it makes a new object.
struct AutoSingletonAttribute {
  bool autoCreate = true;
  /// A template among the built-in resources; empty for a new scene object.
  std::string resPath;
};

/// All of `MonoSingleton` that is the same for every manager.
class MonoSingletonBase : public BaseBehaviour {
 public:
  /// Registers the component and runs `Init`; a second one destroys its own object instead.
  void OnCreate() override;
  /// Marks the singleton destroyed, if this is its instance. It does not run `UnInit`.
  void OnDestroy() override;
  void Init() override;

  /// Destroys its object and forgets the instance; the next `Ins` makes a new one.
  virtual void DestroySelf();

 protected:
  struct Registration {
    Ref<MonoSingletonBase> instance;
    bool destroyed = false;
  };

  static MonoSingletonBase* FindOrCreate(Registration& registration, const meta::Type& type);
  static void DestroyRegistered(Registration& registration);

  virtual Registration& registration() const = 0;

 private:
  static MonoSingletonBase* Create(const meta::Type& type);

  void Dismiss();

  /// Its object lasts until the end of the frame, but must not be found again.
  bool dismissed_ = false;
};

// A manager describes itself as a `meta::Class<T, MonoSingleton<T>>`, and scripts reach it if it publishes itself.
/// Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
/// Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
/// `Game.Helper`.
template <class T>
class MonoSingleton : public MonoSingletonBase {
 public:
  /// Null, with a log line that says why, when it is marked destroyed or cannot be created.
  static Ref<T> Ins() {
    if (T* instance = Existing()) return instance;
    return static_cast<T*>(FindOrCreate(engine::Service<Own>(), meta::TypeOf<T>()));
  }

  /// The instance or null; it creates nothing and logs nothing.
  static T* Existing() {
    const Own* own = engine::FindService<Own>();
    return own != nullptr && !own->destroyed ? static_cast<T*>(own->instance.get()) : nullptr;
  }
  static bool HasInstance() { return Existing() != nullptr; }

  /// Destroys the instance's object; `Ins` gives null from now on.
  static void DestroyInstance() { DestroyRegistered(engine::Service<Own>()); }
  /// Destroys the instance's object, and lets `Ins` make a new one.
  static void ClearDestroy() {
    DestroyInstance();
    engine::Service<Own>().destroyed = false;
  }

  static void Describe(meta::Class<MonoSingleton, BaseBehaviour>& c) {
    if (!detail::NameSingleton<T>(c, "MonoSingleton")) return;
    c.template StaticProperty<&Ins>("Ins");
    c.template Static<&ClearDestroy>("ClearDestroy");
    detail::DescribeSingleton(c);
  }

 protected:
  MonoSingleton() = default;

 private:
  struct Own : Registration {};

  Registration& registration() const final { return engine::Service<Own>(); }
};

}  // namespace game
