#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/text/Format.h"

namespace game {

enum class LogFlags : std::uint16_t {
  None = 0,
  DetailedMessage = 1,     ///< lines begin with the frame number and the time
  OpenStandardOutput = 2,  ///< lines are also written straight to the standard streams
  FlushOnWrite = 4,        ///< without it, information lines gather in a buffer
  FlushAtIntervals = 8,    ///< `Tick` flushes the buffer every three seconds
};

constexpr LogFlags operator|(LogFlags a, LogFlags b) {
  return static_cast<LogFlags>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}

/// The game's logger. Each writer takes one value, written as it is, or a format with "{0}" placeholders and its
/// arguments (see `Format`). Any thread may write; a worker's lines reach the engine's log at the next `Loom::Tick`.
class DebugLog {
 public:
  template <class... Args>
  static void Log(const FormatArg& message, const Args&... args) {
    _WriteLine(_Log, _FormatMessage(message, args...));
  }
  template <class... Args>
  static void Warning(const FormatArg& message, const Args&... args) {
    _WriteLine(_LogWarning, _FormatMessage(message, args...));
  }
  template <class... Args>
  static void Error(const FormatArg& message, const Args&... args) {
    _WriteLine(_LogError, _FormatMessage(message, args...));
  }

  /// An error that debug mode also shows on screen. Main thread only, like everything below.
  template <class... Args>
  static void PopError(const FormatArg& message, const Args&... args) {
    _PopError(_FormatMessage(message, args...));
  }

  /// The slot for the on-screen notice, which receives the text without its prefix.
  static void SetPopNotify(std::function<void(const std::string&)> notify);

  /// Debug mode, to read or assign.
  static bool& mIsDebug();

  static LogFlags Flags();
  static void setFlags(LogFlags flags);

  /// Once a frame: notes the time for workers' lines and flushes the buffer when that is due.
  static void Tick();

 private:
  using Sink = void (*)(const std::string&);

  template <class... Args>
  static std::string _FormatMessage(const FormatArg& message, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return message.isNull() ? "null mesage (-_-)" : message.Text();
    } else {
      return message.isNull() ? "null format (-__-)" : Format(message.Text(), args...);
    }
  }

  static void _WriteLine(Sink sink, std::string message);
  static void _PopError(const std::string& message);
  static void _Log(const std::string& line);
  static void _LogWarning(const std::string& line);
  static void _LogError(const std::string& line);
};

}  // namespace game
