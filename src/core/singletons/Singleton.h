#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "core/singletons/ISingleton.h"
#include "engine/base/Service.h"
#include "engine/meta/Ref.h"

namespace game {

// A manager derives from it so:
//
//     class Clock : public Singleton<Clock> {
//       friend Singleton;
//       Clock() = default;
//     };
//
// A manager that scripts reach describes itself as a `meta::Class<T, Singleton<T>>`; it needs nothing more for `Ins`.
/// Base of the plain managers: one instance of each, built and initialised on first use. Main thread only.
template <class T>
class Singleton : public engine::Object, public ISingleton {
 public:
  /// Never null.
  static T* Ins() {
    CreateInstance();
    return _instance().get();
  }

  static bool HasInstance() {
    const Slot* slot = engine::FindService<Slot>();
    return slot != nullptr && static_cast<bool>(slot->instance);
  }

  static void CreateInstance() {
    static_assert(!std::is_default_constructible_v<T>, "error, class contain a public constructor !!!!!!!");
    if (HasInstance()) return;
    const engine::AssetRef<T> made = engine::Adopt(std::unique_ptr<T>(new T));  // make_unique is no friend of T
    _instance() = made;
    static_cast<ISingleton&>(*made).Init();
  }

  /// Forgets the instance without `UnInit`. Its memory lasts until the end of the frame at least.
  static void DestroyInstance() {
    if (HasInstance()) _instance() = nullptr;
  }

  virtual void DestroySelf() {
    _IsInited = false;
    DestroyInstance();
  }

  void Init() override { _IsInited = true; }
  void UnInit() override { _IsInited = false; }

  static void Describe(meta::Class<Singleton, engine::Object>& c) {
    if (!detail::NameSingleton<T>(c, "Singleton")) return;
    c.template Static<&CreateInstance>("CreateInstance");
    c.Constant("EmptyTypes", std::vector<std::string>());
    // The instance itself, since there always is one.
    c.StaticProperty("Ins", []() -> T& { return *Ins(); });
    detail::DescribeSingleton(c);
  }

 protected:
  Singleton() = default;

  bool _IsInited = false;

 private:
  struct Slot {
    engine::AssetRef<T> instance;
  };

  static engine::AssetRef<T>& _instance() { return engine::Service<Slot>().instance; }
};

}  // namespace game
