/*
 * Keeps a stack of states beside a registry of names, and tells states through their handlers when
 * they enter, are covered, resume or leave. ChangeState, PopState and Clear all remove the top
 * through LeaveTop. The target is kept apart from the stack: ChangeState sets it, while Push,
 * PopState and Clear leave it as it is.
 */
#include "core/states/StateMachine.h"

#include "engine/meta/Class.h"

namespace game {

void StateMachine::RegisterState(const std::string& name, const State& state) {
  if (state && !_registedState.ContainsKey(name)) _registedState.Add(name, state);
}

StateMachine::State StateMachine::UnregisterState(const std::string& name) {
  State state = GetState(name);
  _registedState.Remove(name);
  return state;
}

StateMachine::State StateMachine::GetState(const std::string& name) const {
  const State* state = _registedState.Find(name);
  return state != nullptr ? *state : nullptr;
}

std::optional<std::string> StateMachine::GetStateName(const IState* state) const {
  for (const auto& entry : _registedState) {
    if (entry.second.get() == state) return entry.first;
  }
  return std::nullopt;
}

StateMachine::State StateMachine::ChangeState(const State& state) {
  if (!state) return nullptr;
  // The copy keeps the new state alive if a handler reassigns the target. The target is set first,
  // so the leaving state's handler already sees its successor.
  const State entering = target_ = state;
  State left = LeaveTop();
  _stateStack.push_back(entering);
  entering->OnStateEnter();
  return left;
}

void StateMachine::Push(const State& state) {
  if (!state) return;
  if (const State top = TopState()) top->OnStateOverride();
  _stateStack.push_back(state);
  TopState()->OnStateEnter();
}

StateMachine::State StateMachine::PopState() {
  State left = LeaveTop();
  if (const State top = TopState()) top->OnStateResume();
  return left;
}

void StateMachine::Clear() {
  while (!_stateStack.empty()) LeaveTop();
}

void StateMachine::Tick(int deltaMs) {
  if (const State target = target_) target->Tick(deltaMs);
}

StateMachine::State StateMachine::LeaveTop() {
  if (_stateStack.empty()) return nullptr;
  State top = TopState();
  // Popped before the handler runs, so a handler that looks at or changes the stack works on what
  // remains; `top` holds the state meanwhile.
  _stateStack.pop_back();
  top->OnStateLeave();
  return top;
}

const meta::Type& StateMachine::StateType() { return meta::TypeOf<IState>(); }

StateMachine::State StateMachine::Make(const meta::Type& type, std::size_t arguments) {
  if (type.create == nullptr || arguments > 0)
    throw engine::Error("The state {} has no fitting constructor", type.name);
  return static_cast<IState*>(engine::Share(type.create()).get());
}

}  // namespace game
