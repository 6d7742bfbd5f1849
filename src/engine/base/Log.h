#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// The kinds of log entry, numbered as scripts receive them.
enum class LogKind { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogEntry {
  LogKind kind;
  std::string message;
  std::string stackTrace;
};

/// The engine's log: information goes to standard output, the rest to standard error. Any thread may write.
class Log {
 public:
  static void Write(LogKind kind, std::string message, std::string stackTrace = {});
  static void Exception(const std::exception& error);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogKind::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }

  /// Switches the output to the standard streams; listeners hear every entry either way.
  static void SetPrinting(bool on);

  /// Hands the entries that other threads wrote to the listeners. The frame calls it.
  static void DeliverPending();
};

/// Hears the log's entries for as long as it lives, always on the main thread.
/// It does not hear what is logged while its own callback runs.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogEntry&)> callback);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
};

/// Whether the caller runs on the thread that started the process.
bool OnMainThread();

/// Runs `work`; an exception that leaves it becomes an exception entry of the log. Tells whether it came through.
template <class Work>
bool Guarded(Work&& work) {
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& error) {
    Log::Exception(error);
    return false;
  }
}

}  // namespace engine
