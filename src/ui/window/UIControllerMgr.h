#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "core/collections/DictionaryView.h"
#include "core/singletons/Singleton.h"
#include "ui/window/UIControllerBase.h"

namespace game {

/// Keeps one controller of each class. Whoever uses it ticks it.
class UIControllerMgr : public Singleton<UIControllerMgr> {
 public:
  /// Made on first use, but not during `Tick`: then it is an error, and null.
  template <class T>
  engine::Ref<T> GetController() {
    return static_cast<T*>(GetController(typeid(T), []() -> Controller { return engine::Make<T>(); }));
  }

  /// Ticks the controllers that are `Inited`, in the order they were made.
  virtual void Tick(float deltaTime);
  /// Disposes every controller and forgets it.
  virtual void Dispose();

 private:
  using Controller = engine::AssetRef<UIControllerBase>;

  friend Singleton;
  UIControllerMgr() = default;

  UIControllerBase* GetController(const std::type_info& type, Controller (*make)());
  void ForEach(const std::function<void(UIControllerBase&)>& visit);

  bool _ticking = false;
  DictionaryView<std::string, Controller> _controllers;
};

}  // namespace game
