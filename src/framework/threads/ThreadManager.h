#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/NotifyConst.h"
#include "engine/scene/Component.h"

namespace game {

/// A request to `ThreadManager`.
struct ThreadEvent {
  /// "UpdateDownload" or "UpLoad"; any other request is dropped.
  std::string Key;
  /// Of a download: the folder's address, the file's path below it and below the download folder, and a version text.
  /// Of an upload: the address and the local file's path.
  std::vector<lua::Value> evParams;

  static void Describe(meta::Class<ThreadEvent>& c);
};

/// Downloads files into the folder "Patch" of the temporary cache, where each appears whole or not at all. On the main
/// thread it reports "UpdateProgress" {file, speed text, bytes so far} and, whatever the outcome, "UpdateDownload"
/// {file}. An upload posts a file's bytes, which the server must answer within 20 seconds. It reports "UpLoadProgress"
/// {speed text, bytes sent} once they are accepted and, whatever the outcome, "UpLoad" {path}. Its destruction cancels
/// its transfers, and no notice follows.
class ThreadManager : public engine::Component {
 public:
  using ThreadSyncEvent = std::function<void(const NotifyData&)>;

  /// Any thread. From now on `func` receives every notice, also those of earlier requests.
  void AddEvent(const ThreadEvent& ev, ThreadSyncEvent func);
  void OnSyncEvent(const NotifyData& data);

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  static void Describe(meta::Class<ThreadManager, Component>& c);

 private:
  /// A request without script values, which only the main thread may touch.
  struct Request {
    std::string key;
    std::vector<std::string> texts;
    std::shared_ptr<void> expected;
  };

  /// The worker thread's body; `self` is only handed back to the main thread.
  void OnUpdate(const std::stop_token& stop, engine::Ref<ThreadManager> self);

  std::string m_DownLoadPath;
  std::mutex m_lockObj;  ///< guards the two below
  ThreadSyncEvent m_func;
  std::deque<Request> m_events;
  std::condition_variable_any requested_;
  std::jthread m_thread;
};

}  // namespace game
