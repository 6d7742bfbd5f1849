#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/DictionaryView.h"
#include "core/states/ClassEnumerator.h"
#include "core/states/IState.h"
#include "engine/meta/Ref.h"

namespace game {

/// Class attribute of a state that `RegisterStateByAttributes` makes from arguments.
template <class... Args>
struct StateConstructor {
  engine::AssetRef<IState> (*make)(Args...);
};

/// A stack of states, with a registry that finds them by name. Null states and unknown names change nothing.
/// A state's handlers may change the machine.
class StateMachine {
 public:
  using State = engine::AssetRef<IState>;

  virtual ~StateMachine() = default;

  /// The first state of a name stays.
  void RegisterState(const std::string& name, const State& state);
  /// Leaves the stack and the target alone.
  State UnregisterState(const std::string& name);
  State GetState(const std::string& name) const;
  std::optional<std::string> GetStateName(const IState* state) const;

  /// Makes one of each state class that carries `Attribute` itself, and registers it under its own name.
  template <class Attribute, class... Args>
  ClassEnumerator RegisterStateByAttributes(Args... args) {
    ClassEnumerator found = ClassEnumerator::Search<Attribute>(&StateType(), false, false);
    for (const meta::Type* type : found.results()) {
      const auto* constructor = type->Attribute<StateConstructor<Args...>>();
      const State state = constructor != nullptr ? constructor->make(args...) : Make(*type, sizeof...(args));
      RegisterState(state->name(), state);
    }
    return found;
  }

  /// Replaces the top state and returns it; the states below hear nothing.
  State ChangeState(const State& state);
  State ChangeState(const std::string& name) { return ChangeState(GetState(name)); }

  /// Lays a state over the top one.
  void Push(const State& state);
  void Push(const std::string& name) { Push(GetState(name)); }

  /// Removes the top state, returns it, and resumes the one below.
  State PopState();

  /// Leaves every state, top first.
  void Clear();

  State TopState() const { return _stateStack.empty() ? nullptr : _stateStack.back(); }
  std::optional<std::string> TopStateName() const { return GetStateName(TopState()); }
  int Count() const { return static_cast<int>(_stateStack.size()); }

  /// The state last given to `ChangeState`.
  State tarState() const { return target_; }

  /// Ticks the target, wherever it is and even when it has left the stack.
  virtual void Tick(int deltaMs);

 private:
  static const meta::Type& StateType();
  static State Make(const meta::Type& type, std::size_t arguments);

  State LeaveTop();

  DictionaryView<std::string, State> _registedState;
  std::vector<State> _stateStack;
  State target_;
};

}  // namespace game
