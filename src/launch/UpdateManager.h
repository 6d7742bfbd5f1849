#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/BaseBehaviour.h"
#include "launch/content/FileList.h"
#include "launch/content/UpdateServer.h"
#include "launch/screens/PopBox.h"

namespace engine {
class Text;
}

namespace game {

struct NotifyData;
class ThreadManager;
enum class UpdateText;

/// The start component that runs the whole update by itself, with the widgets of its own scene, and then loads
/// "scene_main". It fetches one file at a time into the `PatchFolder`, so the installed game changes only once all of
/// the update has arrived. It outlasts its scene and goes on ticking the frame services.
class UpdateManager : public BaseBehaviour {
 public:
  Ref<SceneObject> m_uiContent;
  /// The message line.
  Ref<engine::Text> m_uiText;
  Ref<engine::Text> m_uiProgressText;
  Ref<engine::Text> m_uiSpeedText;
  Ref<SceneObject> m_uiWarningBox;
  Ref<SceneObject> m_uiNetworkBox;
  Ref<SceneObject> m_uiForceUpdateBox;
  Ref<SceneObject> m_uiAdvice;
  Ref<engine::Text> m_uiVersionText;

  // For the scene's buttons.
  void ExitClicked();
  void QuitApp();
  /// The player agrees to the size.
  void UpdateClicked();
  void NetworkRetry();
  void MarketClicked();

  // As those of `IUpdateApi`.
  void ShowNetworkBox();
  void HideNetworkBox() { networkBox_.Hide(); }
  void ReallyHideNetworkBox() { networkBox_.ReallyHide(); }
  void ShowWarningBox() { warningBox_.Show(); }
  void HideWarningBox() { warningBox_.Hide(); }
  void ReallyHideWarningBox() { warningBox_.ReallyHide(); }
  void ShowForceUpdateBox() { forceUpdateBox_.Show(); }
  void HideForceUpdateBox() { forceUpdateBox_.Hide(); }
  void ReallyHideForceUpdateBox() { forceUpdateBox_.ReallyHide(); }

  /// The bytes of the files that have arrived and of the transfer under way.
  std::int64_t GetDownloadSize() const { return finishedSize_ + transferSize_; }

  /// Only waits, two seconds at a time and without end.
  static Routine OnCheckNetwork();
  /// Loads "scene_main" without an update, once a restart is no longer pending.
  Routine OnLoadMainScene();

  void Init() override;
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Describe(meta::Class<UpdateManager, BaseBehaviour>& c);

 private:
  void SetVersionText();
  void CheckRestart();
  void Say(UpdateText message);

  // The steps of the update, in order.
  Routine BeginAfterRestart();
  void Begin();
  void CheckResource();
  Routine OnExtractResource();
  void OnUpdateResource();
  void OnCheckUpdateUrl(const VersionFile& reply);
  Routine CheckResourceToDownload();
  /// The changed files; nothing when the server's list is unusable.
  static std::optional<std::vector<DownloadResInfo>> SelectFiles();
  void AskConsent();
  /// Leaves in `arrived` whether the patch folder holds the file, after up to three transfers.
  Routine Fetch(DownloadResInfo file, bool& arrived);
  void DownloadFile(const std::string& url, const std::string& file, const std::string& fileMd5);
  void OnThreadDownLoadProc(const NotifyData& data);
  void OnInited();

  PopBox warningBox_;
  PopBox networkBox_;
  PopBox forceUpdateBox_;

  UpdateServer server_;
  engine::RoutineHandle step_;
  Ref<ThreadManager> worker_;
  std::string _checkUpdateUrl;
  /// What precedes each file's path in its address.
  std::string _resUpdateDomain;
  std::int64_t m_downloadsize_total = 0;
  /// Of the files that have arrived.
  std::int64_t finishedSize_ = 0;
  std::int64_t transferSize_ = 0;
  bool transferring_ = false;
  /// The size question is open.
  bool m_AskSureUpdate = false;
  bool _isRestart = false;
};

}  // namespace game
