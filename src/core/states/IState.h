#pragma once

#include <string>

#include "engine/meta/Type.h"

namespace game {

/// A state of a `StateMachine`; make one with `engine::Make`.
class IState : public engine::Object {
 public:
  virtual std::string name() const = 0;
  virtual void OnStateEnter() = 0;
  virtual void OnStateLeave() = 0;
  /// Another state has been laid over this one.
  virtual void OnStateOverride() = 0;
  /// The state above has gone.
  virtual void OnStateResume() = 0;
  virtual void Tick(int deltaMs) = 0;

  static void Describe(meta::Class<IState, engine::Object>& /*c*/) {}
};

/// A state that does nothing and is named after its class.
class BaseState : public IState {
 public:
  std::string name() const override { return meta::SimpleName(typeid(*this)); }
  void OnStateEnter() override {}
  void OnStateLeave() override {}
  void OnStateOverride() override {}
  void OnStateResume() override {}
  void Tick(int /*deltaMs*/) override {}

  static void Describe(meta::Class<BaseState, IState>& /*c*/) {}
};

}  // namespace game
