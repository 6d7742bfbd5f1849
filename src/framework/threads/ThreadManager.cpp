/*
 * Turns queued requests into file transfers and reports back on the main thread. `AddEvent` puts a
 * request into a queue guarded by `m_lockObj`; the worker thread begun in `Start` takes it out and
 * hands a `Download` or an `Upload` to the pool. Their notices go through `Loom` to `OnSyncEvent`,
 * which calls the callback given last. The worker's stop token travels with each transfer, so
 * ending the worker in `OnDestroy` also cancels what it started.
 */
#include "framework/threads/ThreadManager.h"

#include <chrono>
#include <cstdint>
#include <limits>

#include <unistd.h>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "core/frame/Loom.h"
#include "core/log/DebugLog.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "framework/net/HttpTransfer.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kProgressInterval(30);
/// No file list can name a larger one, and a body without an end must not fill the disk.
constexpr std::int64_t kLargestFile = std::numeric_limits<std::int32_t>::max();

/// A transfer's line to its manager, which it may outlive by a moment.
struct Line {
  std::stop_token stop;
  engine::Ref<ThreadManager> manager;
  std::shared_ptr<void> expected;

  void Notify(NotifyData data) const {
    // The token is tested when the main thread gets to the notice, not when it is queued, so
    // notices already waiting at cancellation are dropped too.
    Loom::QueueOnMainThread([receiver = manager, cancelled = stop, notice = std::move(data)] {
      if (receiver && !cancelled.stop_requested()) receiver->OnSyncEvent(notice);
    });
  }
};

/// One transfer, on a pool thread.
struct Download : Line {
  std::string url;
  std::string file;
  std::string folder;

  void operator()() const {
    // The thread's id keeps the partial files of simultaneous downloads apart. The target path is
    // touched only after `FetchInto` has returned, when `output` is already gone.
    const std::string partial = fmt::format("{}{}.part", folder, gettid());
    try {
      if (!engine::files::StaysInside(file)) throw engine::Error("the path leaves the download folder");
      FetchInto(partial);
      FileTools::Makedirs(FileTools::EraseFileName(folder + file));
      FileTools::Overwrite(partial, folder + file);
    } catch (const std::exception& error) {
      FileTools::DeleteSafely(partial);
      if (!stop.stop_requested()) DebugLog::Warning("[ThreadManager] {0} was not downloaded: {1}", file, error);
    }
    Notify({NotifyConst::UPDATE_DOWNLOAD, {file}});
  }

  void FetchInto(const std::string& path) const {
    FileTools::Makedirs(folder);
    engine::files::Output output(path);
    const Clock::time_point start = Clock::now();
    // Starting at `start` makes the first piece report at once; later reports wait out the
    // interval. Pieces at 0, 10 and 35 ms give reports at 0 and 35, and the call after `Run`
    // delivers the final count.
    Clock::time_point nextReport = start;
    std::int64_t received = 0;
    const auto report = [&] {
      nextReport = Clock::now() + kProgressInterval;
      Notify({NotifyConst::UPDATE_PROGRESS, {file, SpeedText(received, Clock::now() - start), received}});
    };
    const auto append = [&](std::string_view bytes) {
      received += std::ssize(bytes);
      // Counted before it is written, so the piece that passes the limit never reaches the disk.
      if (received > kLargestFile) throw engine::Error("the file is too large");
      output.Append(bytes);
      if (Clock::now() >= nextReport) report();
    };
    HttpTransfer{.url = url, .onBody = append}.Run(stop);
    report();
  }
};

/// One transfer the other way, on a pool thread.
struct Upload : Line {
  std::string url;
  std::string path;

  void operator()() const {
    try {
      Send();
    } catch (const std::exception& error) {
      if (!stop.stop_requested()) DebugLog::Warning("[ThreadManager] {0} was not uploaded: {1}", path, error);
    }
    Notify({NotifyConst::UPLOAD, {path}});
  }

  void Send() const {
    if (!FileTools::IsFileExist(path)) throw engine::Error("there is no such file");
    // Without a separator `find_last_of` gives `npos`, and adding 1 wraps to 0, which keeps the
    // whole path. For "a/b.txt" it gives 1, so the name starts at 2.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    // These would end the name's quotes, or its line of the head.
    std::erase_if(name, [](unsigned char letter) { return letter < ' ' || letter == '"'; });
    const HttpTransfer post{
        .url = url,
        .postData = FileTools::GetDataFromFile(path).value(),
        .headers = {fmt::format(R"(Content-Disposition: form-data; name="thefile"; filename="{}")", name)}};
    const Clock::time_point start = Clock::now();
    post.Run(stop);
    const std::int64_t sent = std::ssize(*post.postData);
    Notify({NotifyConst::UPLOAD_PROGRESS, {SpeedText(sent, Clock::now() - start), sent}});
  }
};

// A value that is neither number nor text becomes an empty string, so each parameter keeps its
// position in `texts`.
std::string TextOf(const lua::Value& value) {
  if (const auto number = value.As<double>()) return ToText(*number);
  return value.As<std::string>().value_or("");
}

}  // namespace

void ThreadManager::AddEvent(const ThreadEvent& ev, ThreadSyncEvent func) {
  Request request{.key = ev.Key, .expected = Loom::Expect()};
  for (const lua::Value& value : ev.evParams) request.texts.push_back(TextOf(value));
  const std::scoped_lock lock(m_lockObj);
  // After the swap the parameter holds the previous callback. It is destroyed after `lock`, so
  // whatever that callback owns is released outside the mutex.
  m_func.swap(func);
  m_events.push_back(std::move(request));
  requested_.notify_one();
}

void ThreadManager::OnSyncEvent(const NotifyData& data) {
  std::unique_lock lock(m_lockObj);
  // Copied under the lock and called without it, because the callback may call `AddEvent`, which
  // takes the same mutex.
  const ThreadSyncEvent func = m_func;
  lock.unlock();
  if (func) func(data);
}

void ThreadManager::OnCreate() { m_DownLoadPath = PathUtil::PatchDownloadPath(); }

void ThreadManager::Start() {
  m_thread =
      std::jthread([this, self = engine::Ref<ThreadManager>(this)](std::stop_token stop) { OnUpdate(stop, self); });
}

void ThreadManager::OnDestroy() {
  // Assigning an empty thread requests a stop and joins the old one. This must come before the
  // lock: the worker needs `m_lockObj` to leave its wait, so joining while holding it would never
  // end.
  m_thread = {};
  const std::scoped_lock lock(m_lockObj);
  m_events.clear();
  DebugLog::Log("ThreadManager.OnDestroy");
}

void ThreadManager::OnUpdate(const std::stop_token& stop, engine::Ref<ThreadManager> self) {
  std::unique_lock lock(m_lockObj);
  // The wait gives up the mutex while idle and wakes on a stop as well. It returns the predicate's
  // value, which is true if requests remain at a stop, hence the second test.
  while (requested_.wait(lock, stop, [this] { return !m_events.empty(); }) && !stop.stop_requested()) {
    const Request request = std::move(m_events.front());
    m_events.pop_front();
    try {
      const std::vector<std::string>& texts = request.texts;
      const Line line{stop, self, request.expected};
      if (request.key == NotifyConst::UPDATE_DOWNLOAD) {
        if (texts.size() < 3) throw engine::Error("A download needs an address, a file name and a version");
        Loom::RunAsync(Download{line, FileAddress(texts[0], texts[1], texts[2]), texts[1], m_DownLoadPath});
      } else if (request.key == NotifyConst::UPLOAD) {
        if (texts.size() < 2) throw engine::Error("An upload needs an address and a file's path");
        Loom::RunAsync(Upload{line, texts[0], texts[1]});
      }
    } catch (const std::exception& error) {
      engine::Log::Error("{}", error.what());
    }
  }
}

void ThreadEvent::Describe(meta::Class<ThreadEvent>& c) {
  c.Publish("ClientFramework");
  c.Constructor<>();
  c.Field<&ThreadEvent::Key>("Key", Script);
  c.Field<&ThreadEvent::evParams>("evParams", Script);
}

void ThreadManager::Describe(meta::Class<ThreadManager, Component>& c) {
  c.Publish("ClientFramework");
  c.Method<&ThreadManager::AddEvent>("AddEvent");
}

}  // namespace game
