/*
 * Formats log lines on the calling thread and writes them on the main thread. `_WriteLine` adds
 * the prefix, then calls the sink at once or queues it through `Loom`. The sinks write to the
 * engine's log, except that information lines may gather in a buffer first. Workers read only the
 * atomics; the buffer and the other settings belong to the main thread's `Logger` service.
 */
#include "core/log/DebugLog.h"

#include <atomic>
#include <iostream>
#include <utility>

#include "core/frame/Loom.h"
#include "core/frame/OS.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

using engine::Time;

constexpr LogFlags kStartFlags = LogFlags::DetailedMessage | LogFlags::FlushOnWrite;
constexpr double kFlushInterval = 3;

// What workers read.
std::atomic<LogFlags> currentFlags = kStartFlags;
std::atomic<double> tickTime = 0;
std::atomic<bool> framesBegan = false;

/// The main thread's side. When the engine ends it puts the workers' side back too.
struct Logger {
  ~Logger() {
    // Comes first, or the lines still buffered would be lost with the object.
    Flush();
    currentFlags = kStartFlags;
    tickTime = 0;
    framesBegan = false;
  }

  void Flush() {
    if (!buffer.empty()) engine::Log::Write(engine::LogKind::Info, std::exchange(buffer, {}));
  }

  std::string buffer;
  double nextFlushTime = 0;
  bool isDebug = false;
  std::function<void(const std::string&)> popNotify;
};

Logger& State() { return engine::Service<Logger>(); }

bool HasFlag(LogFlags flag) { return (static_cast<int>(currentFlags.load()) & static_cast<int>(flag)) != 0; }

/// The time is written as every other number is, so that a half of a thousandth rounds away from zero.
std::string Prefix(int frame, double time) {
  // Latches at the first frame number that isn't 0. Before that the prefix reads "[frame=(-_-),
  // time=1.500] "; afterwards even a 0 is printed as a number.
  if (frame != 0) framesBegan = true;
  return "[frame=" + (framesBegan ? std::to_string(frame) : "(-_-)") + ", time=" + ToText(time, "F3") + "] ";
}

void Echo(std::ostream& stream, const std::string& line) {
  if (HasFlag(LogFlags::OpenStandardOutput)) stream << line << std::endl;
}

}  // namespace

void DebugLog::SetPopNotify(std::function<void(const std::string&)> notify) { State().popNotify = std::move(notify); }

bool& DebugLog::mIsDebug() { return State().isDebug; }

LogFlags DebugLog::Flags() { return currentFlags; }

void DebugLog::setFlags(LogFlags flags) {
  Logger& logger = State();
  currentFlags = flags;
  // With this flag `Tick` no longer flushes, and new lines bypass the buffer. Older ones must go
  // out now to keep their place.
  if (HasFlag(LogFlags::FlushOnWrite)) logger.Flush();
}

void DebugLog::Tick() {
  Logger& logger = State();
  const double now = Time::realtimeSinceStartup();
  tickTime = now;
  // Flushes only when `FlushAtIntervals` is set without `FlushOnWrite`. After a flush at 10
  // seconds, the next comes at the first tick from 13 on.
  if (HasFlag(LogFlags::FlushOnWrite) || !HasFlag(LogFlags::FlushAtIntervals) || now < logger.nextFlushTime) return;
  logger.nextFlushTime = now + kFlushInterval;
  logger.Flush();
}

void DebugLog::_WriteLine(Sink sink, std::string message) {
  const bool onMainThread = engine::OnMainThread();
  if (HasFlag(LogFlags::DetailedMessage)) {
    // The prefix is made before queueing, so a worker's line shows when it was written, not when
    // it was delivered. Workers use the values stored for them at the last tick.
    message.insert(0, onMainThread ? Prefix(Time::frameCount(), Time::realtimeSinceStartup())
                                   : Prefix(OS::frameCount(), tickTime));
  }
  if (onMainThread) return sink(message);
  Loom::QueueOnMainThread([sink, line = std::move(message)] { sink(line); });
}

void DebugLog::_PopError(const std::string& message) {
  Error(message);
  // `notify` is a copy, so the callback may replace the slot while it runs.
  if (const auto notify = State().popNotify; notify && mIsDebug()) engine::Guarded([&] { notify(message); });
}

void DebugLog::_Log(const std::string& line) {
  Logger& logger = State();
  if (HasFlag(LogFlags::FlushOnWrite)) {
    engine::Log::Write(engine::LogKind::Info, line);
  } else {
    // The buffer goes out as a single write, so each line needs its own line break.
    logger.buffer.append(line).push_back('\n');
  }
  Echo(std::cout, line);
}

void DebugLog::_LogWarning(const std::string& line) {
  // Empties the buffer first, so that earlier information lines stay ahead of the warning.
  State().Flush();
  engine::Log::Write(engine::LogKind::Warning, line);
  Echo(std::cout, line);
}

void DebugLog::_LogError(const std::string& line) {
  State().Flush();
  engine::Log::Write(engine::LogKind::Error, line);
  Echo(std::cerr, line);
}

}  // namespace game
