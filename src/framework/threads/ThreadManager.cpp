#include "framework/threads/ThreadManager.h"

#include <chrono>
#include <cstdint>
#include <fstream>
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

/// One transfer, on a pool thread. It may outlive its manager by a moment.
struct Download {
  std::string url;
  std::string file;
  std::string folder;
  std::stop_token stop;
  engine::Ref<ThreadManager> manager;
  std::shared_ptr<void> expected;

  void operator()() const {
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
    std::ofstream output(path, std::ios::binary);
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start;
    std::int64_t received = 0;
    const auto report = [&] {
      nextReport = Clock::now() + kProgressInterval;
      Notify({NotifyConst::UPDATE_PROGRESS, {file, SpeedText(received, Clock::now() - start), received}});
    };
    const auto append = [&](std::string_view bytes) {
      received += std::ssize(bytes);
      if (received > kLargestFile) throw engine::Error("the file is too large");
      if (!output.write(bytes.data(), std::ssize(bytes))) throw engine::Error("cannot write {}", path);
      if (Clock::now() >= nextReport) report();
    };
    HttpTransfer{.url = url, .onBody = append}.Run(stop);
    if (!output.flush()) throw engine::Error("cannot write {}", path);
    report();
  }

  void Notify(NotifyData data) const {
    Loom::QueueOnMainThread([receiver = manager, cancelled = stop, notice = std::move(data)] {
      if (receiver && !cancelled.stop_requested()) receiver->OnSyncEvent(notice);
    });
  }
};

std::string TextOf(const lua::Value& value) {
  if (const auto number = value.As<double>()) return ToText(*number);
  return value.As<std::string>().value_or("");
}

}  // namespace

void ThreadManager::AddEvent(const ThreadEvent& ev, ThreadSyncEvent func) {
  Request request{.expected = Loom::Expect()};
  for (const lua::Value& value : ev.evParams) request.texts.push_back(TextOf(value));
  const std::scoped_lock lock(m_lockObj);
  m_func.swap(func);
  if (ev.Key == NotifyConst::UPDATE_DOWNLOAD) m_events.push_back(std::move(request));
  requested_.notify_one();
}

void ThreadManager::OnSyncEvent(const NotifyData& data) {
  std::unique_lock lock(m_lockObj);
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
  m_thread = {};
  const std::scoped_lock lock(m_lockObj);
  m_events.clear();
  DebugLog::Log("ThreadManager.OnDestroy");
}

void ThreadManager::OnUpdate(const std::stop_token& stop, engine::Ref<ThreadManager> self) {
  std::unique_lock lock(m_lockObj);
  while (requested_.wait(lock, stop, [this] { return !m_events.empty(); }) && !stop.stop_requested()) {
    const Request request = std::move(m_events.front());
    m_events.pop_front();
    try {
      const std::vector<std::string>& texts = request.texts;
      if (texts.size() < 3) throw engine::Error("A download needs an address, a file name and a version");
      Loom::RunAsync(
          Download{FileAddress(texts[0], texts[1], texts[2]), texts[1], m_DownLoadPath, stop, self, request.expected});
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
