#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/lua/Stack.h"

namespace lua {

/// How a `T` crosses between C++ and Lua; see Convert.h.
template <class T>
struct Convert;

class Value;

/// Keeps a Lua value for native code. Once its state has closed it is empty, and using it does nothing.
class Reference {
 public:
  Reference() = default;
  Reference(lua_State* L, int index);

  explicit operator bool() const;
  /// Whether both hold the same Lua value, or both none.
  bool operator==(const Reference& other) const { return identity() == other.identity(); }
  /// The address of the value: equal for equal references, null when empty.
  const void* identity() const;

  /// Pushes nil when empty or of another state.
  void Push(lua_State* L) const;

 protected:
  /// Runs `work` with the value on top of the stack, unless empty. Throws `ScriptError` for a Lua error.
  void Use(StackWork work) const;

 private:
  struct Anchor;
  std::shared_ptr<const Anchor> anchor_;
};

/// A Lua function.
class Function : public Reference {
 public:
  using Reference::Reference;

  /// Calls it and converts its first result; gives `R()` when empty. Throws `ScriptError` when the script fails.
  template <class R = void, class... Args>
  R Call(const Args&... args) const {
    if constexpr (std::is_void_v<R>) {
      Use([&](lua_State* L) { PushAndRun(L, args...); });
    } else {
      R result{};
      Use([&](lua_State* L) {
        PushAndRun(L, args...);
        try {
          result = Convert<R>::Get(L, -1);
        } catch (const Mismatch& mismatch) {
          RejectResult(mismatch);
        }
      });
      return result;
    }
  }

  /// Calls it with each of `args` as an argument of its own.
  void CallWith(std::span<const Value> args) const;

 private:
  template <class... Args>
  static void PushAndRun(lua_State* L, const Args&... args) {
    (Convert<std::decay_t<const Args>>::Push(L, args), ...);
    Run(L, sizeof...(Args));
  }
  static void Run(lua_State* L, int arguments);
  /// A result that native code cannot take is the function's fault, not one of the caller's arguments.
  [[noreturn]] static void RejectResult(const Mismatch& mismatch);
};

/// A Lua table. Reading and writing go through its metamethods.
class Table : public Reference {
 public:
  using Reference::Reference;

  /// Gives `T()` when empty, and throws when the value is no `T`.
  template <class T = Value, class Key>
  T Get(const Key& key) const {
    T result{};
    Use([&](lua_State* L) {
      Convert<std::decay_t<const Key>>::Push(L, key);
      Index(L);
      result = Convert<T>::Get(L, -1);
    });
    return result;
  }

  template <class Key, class T>
  void Set(const Key& key, const T& value) const {
    Use([&](lua_State* L) {
      Convert<std::decay_t<const Key>>::Push(L, key);
      Convert<std::decay_t<const T>>::Push(L, value);
      Assign(L);
    });
  }

  /// The function under `key`; empty when anything else is there.
  Function FindFunction(std::string_view key) const;
  /// Every key with its value, in no particular order.
  std::vector<std::pair<Value, Value>> Entries() const;

 private:
  static void Index(lua_State* L);
  static void Assign(lua_State* L);
};

/// An error raised by a script, with its file and line in the text and its traceback as the stack trace.
class ScriptError : public engine::Error {
 public:
  ScriptError(const std::string& message, std::string traceback) : Error(message) {
    setStackTrace(std::move(traceback));
  }
};

}  // namespace lua
