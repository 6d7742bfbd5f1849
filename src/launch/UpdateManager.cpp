/*
 * Runs the content update as a chain of steps, from `Begin` to `OnInited`, which loads the main
 * scene. The chain compares versions, extracts the package's records if they are newer, asks the
 * server for its version and file list, then downloads, checks and promotes the changed files.
 * Waiting steps are routines kept in `step_`, and server replies come back through callbacks of
 * `server_`; `Begin` stops both before starting over. The download routine is paced by two flags:
 * `m_AskSureUpdate`, which a button clears, and `transferring_`, which a worker's notice clears.
 */
#include "launch/UpdateManager.h"

#include <utility>

#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/settings/AppConst.h"
#include "engine/assets/SceneLoad.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "framework/game/FrameDriver.h"
#include "framework/game/FrameGuard.h"
#include "framework/threads/ThreadManager.h"
#include "framework/util/Util.h"
#include "launch/StartUpSteps.h"
#include "launch/content/LocalContent.h"
#include "launch/content/PatchFolder.h"
#include "launch/screens/ScreenParts.h"
#include "launch/screens/UpdateTexts.h"

namespace game {
namespace {

constexpr const char* kMainScene = "scene_main";
constexpr int kMajorWeight = 100;
constexpr int kMostTransfers = 3;
constexpr float kNetworkCheckSeconds = 2;

// A missing record counts as version 0, so it is below any positive one.
int VersionOf(const std::optional<std::string>& record) { return Util::GetInt(record.value_or("0")); }

}  // namespace

void UpdateManager::OnCreate() {
  // The object has to survive the loading of the main scene, because `Update` goes on ticking the
  // frame services there.
  gameObject().KeepAcrossScenes();
  Init();
}

void UpdateManager::Init() {
  BaseBehaviour::Init();
  screen::SetActive(m_uiContent, true);
  // The boxes are attached before any step of the update can show one.
  warningBox_.Attach(m_uiWarningBox);
  networkBox_.Attach(m_uiNetworkBox);
  forceUpdateBox_.Attach(m_uiForceUpdateBox);

  DebugLog::Log("------------------ Update Start ------------------");
  LogFolders();
  if (!InitLocalization()) return;
  screen::ShowAdviceByRegion(m_uiAdvice);
  SetVersionText();
  CheckRestart();
}

void UpdateManager::Start() { StartRoutine(BeginAfterRestart()); }

void UpdateManager::Update() {
  if (!_IsInited) return;
  GuardFrame("Main", [] {
    TickFrameServices();
    DebugLog::Tick();
  });
}

void UpdateManager::OnDestroy() {
  // The pending callbacks hold a plain `this`, so they are cancelled before the object goes.
  server_.Cancel();
  UnInit();
  DebugLog::Log("~UpdateManager was destroyed");
}

void UpdateManager::ExitClicked() { screen::Exit(); }

void UpdateManager::QuitApp() { Application::Quit(); }

void UpdateManager::UpdateClicked() {
  // Releases the loop in `CheckResourceToDownload` that waits for the player's answer.
  m_AskSureUpdate = false;
  HideWarningBox();
}

// Goes back to the first step instead of resuming: versions and file list are asked for anew, and
// the files are selected again.
void UpdateManager::NetworkRetry() {
  Say(UpdateText::Retrying);
  ReallyHideNetworkBox();
  Begin();
}

void UpdateManager::MarketClicked() { Util::GotoMarket(); }

void UpdateManager::SetVersionText() {
  // The downloaded content's record wins over the local one. With application version 1.2.0 and
  // record 57 the line reads "1.2.0_57".
  const std::string content = LocalContent::RemoteRecord().value_or(LocalContent::LocalRecord().value_or(""));
  screen::SetText(m_uiVersionText, Application::version() + '_' + content);
}

// A boot object already in the scene means that the game ran before and this is a restart.
void UpdateManager::CheckRestart() { _isRestart = SceneObject::Find(AppConst::BOOT_OBJ) != nullptr; }

void UpdateManager::Say(UpdateText message) { screen::SetText(m_uiText, UpdateTexts::Of(message)); }

void UpdateManager::ShowNetworkBox() {
  if (networkBox_.Show()) Say(UpdateText::NoNetwork);
}

Routine UpdateManager::BeginAfterRestart() {
  // On a restart the update begins one frame later. Clearing the flag also lets a waiting
  // `OnLoadMainScene` go on.
  if (std::exchange(_isRestart, false)) co_await engine::NextFrame{};
  Begin();
}

// Ends whatever an earlier run left waiting, so that two runs cannot share the counters and flags.
// A resource mode other than 1 skips the update and goes straight to the main scene.
void UpdateManager::Begin() {
  server_.Cancel();
  StopRoutine(step_);
  if (!UpdateServer::Reachable()) return ShowNetworkBox();
  if (AppConst::ResourceMode() != 1) return OnInited();
  CheckResource();
}

void UpdateManager::CheckResource() {
  // Runs before the records are read, so that the versions below are those it leaves behind.
  engine::Guarded(PatchFolder::FinishInterruptedPromotion);
  const int package = VersionOf(LocalContent::PackageRecord());
  const int local = VersionOf(LocalContent::LocalRecord());
  DebugLog::Log("m_package_resource_version:{0}", package);
  DebugLog::Log("m_local_resource_version:{0}", local);
  DebugLog::Log("m_remote_resource_version:{0}", VersionOf(LocalContent::RemoteRecord()));
  // With local 5 and package 7 the package is extracted first; with 7 and 7 the update goes on at
  // once. If both records are missing, 0 >= 0 also skips the extraction.
  if (local >= package) return OnUpdateResource();
  step_ = StartRoutine(OnExtractResource());
}

Routine UpdateManager::OnExtractResource() {
  DebugLog::Log("Start ExtractResource!");
  Say(UpdateText::Extracting);
  const bool emptied = LocalContent::ExtractFileList();
  co_await engine::EndOfFrame{};
  // The record follows only a successful file list, so a new version number is not put beside a
  // list that failed to extract. Either way the update goes on with the server's check.
  if (emptied && LocalContent::ExtractRecord()) DebugLog::Log("Resver Reload Finish!");
  SetVersionText();
  co_await engine::EndOfFrame{};
  Say(UpdateText::Extracted);
  DebugLog::Log("解包完成!!!");
  OnUpdateResource();
}

void UpdateManager::OnUpdateResource() {
  Say(UpdateText::Checking);
  DebugLog::Log("Start UpdateResource!");
  DebugLog::Log("UpdateResource Start local_version:{0}", VersionOf(LocalContent::LocalRecord()));
  const std::optional<std::string> domain = UpdateServer::ConfiguredDomain();
  DebugLog::Log("Read App.txt:{0}", domain.has_value());
  _checkUpdateUrl = UpdateServer::VersionFileAddress(domain.value_or(""), AppVersion::Parse(Application::version()));
  DebugLog::Log(_checkUpdateUrl);
  // Without a version reply the player gets the network box and can retry. A missing file list,
  // further on, enters the game with the content already installed.
  server_.AskVersion(
      _checkUpdateUrl, [this](const VersionFile& reply) { OnCheckUpdateUrl(reply); }, [this] { ShowNetworkBox(); });
}

void UpdateManager::OnCheckUpdateUrl(const VersionFile& reply) {
  // This branch starts no further step: the run ends at the box, and the main scene is not loaded.
  if (reply.ForcesUpdateOf(AppVersion::Parse(Application::version()), kMajorWeight)) {
    forceUpdateBox_.SetText(UpdateTexts::Of(UpdateText::TooOld));
    return ShowForceUpdateBox();
  }
  if (reply.IsLatest(VersionOf(LocalContent::LocalRecord()), VersionOf(LocalContent::RemoteRecord())))
    return OnInited();
  // Kept in a member because `Fetch` needs it for each file, long after the reply is gone.
  _resUpdateDomain = reply.updateUrl;
  DebugLog::Log(_checkUpdateUrl);
  server_.AskFileList(
      _resUpdateDomain, PatchFolder::Begin, [this] { step_ = StartRoutine(CheckResourceToDownload()); },
      [this] { OnInited(); });
}

Routine UpdateManager::CheckResourceToDownload() {
  std::optional<std::vector<DownloadResInfo>> files;
  // `files` stays empty both when the list is unusable and when reading it throws. The game is
  // then entered without an update.
  engine::Guarded([&] { files = SelectFiles(); });
  if (!files) co_return OnInited();

  // A retry comes through here again, so the counts of the earlier run must not remain.
  m_downloadsize_total = finishedSize_ = transferSize_ = 0;
  for (const DownloadResInfo& file : *files) m_downloadsize_total += file.TotalSize;
  AskConsent();
  while (m_AskSureUpdate) co_await engine::EndOfFrame{};

  // A new one, so that no notice of an earlier run is taken for this run's.
  worker_ = Util::Add<ThreadManager>(&gameObject());
  std::vector<std::string> fetched;
  for (const DownloadResInfo& file : *files) {
    Say(UpdateText::Downloading);
    bool arrived = false;
    // `arrived` lives in this routine's frame, which stays in place while it waits for `Fetch` to
    // write to it.
    co_await Fetch(file, arrived);
    // One file that fails ends the run before `Promote`, so the installed content is still the old
    // one.
    if (!arrived) co_return ShowNetworkBox();
    // Moves the bytes from one counter to the other, so that they are not counted twice. With 100
    // finished and 40 in transfer, `GetDownloadSize` gives 140 before and after.
    finishedSize_ += std::exchange(transferSize_, 0);
    fetched.push_back(file.LocalPath);
  }

  screen::SetText(m_uiText, "");
  if (fetched.empty()) {
    // An empty selection promotes nothing. The game is entered in this case, after a promotion and
    // after a failed one alike.
    DebugLog::Log("Updated the latest version");
  } else if (engine::Guarded([&] { PatchFolder::Promote(fetched); })) {
    DebugLog::Log("Updated success");
  }
  SetVersionText();
  OnInited();
}

std::optional<std::vector<DownloadResInfo>> UpdateManager::SelectFiles() {
  const FileList local = FileList::Local();
  DebugLog::Log("FileList Readed!");
  const std::optional<FileList> fetched = FileList::Fetched(PatchFolder::ListPath());
  if (!fetched) return std::nullopt;
  std::vector<DownloadResInfo> files = fetched->entries();
  // Drops the entry that is marked as not for download and each file that the local list already
  // has unchanged. An empty result is still a valid list, unlike `nullopt`.
  std::erase_if(files, [&](const DownloadResInfo& file) {
    return file.LocalPath == FileList::kNeverDownloaded || local.ChangeTo(file) == FileChange::None;
  });
  return files;
}

void UpdateManager::AskConsent() {
  // An old question is closed first, so that `shown` below speaks of this one only. If no consent
  // is needed, the flag becomes false and the download starts without a wait.
  ReallyHideWarningBox();
  if (UpdateTexts::NeedsConsent(m_downloadsize_total)) {
    warningBox_.SetText(UpdateTexts::SizeQuestion(m_downloadsize_total));
    ShowWarningBox();
  }
  m_AskSureUpdate = warningBox_.shown();
}

Routine UpdateManager::Fetch(DownloadResInfo file, bool& arrived) {
  for (int transfer = 0; transfer < kMostTransfers && !arrived; ++transfer) {
    DownloadFile(_resUpdateDomain, file.LocalPath, file.Md5);
    while (transferring_) co_await engine::EndOfFrame{};
    // The end of a transfer says nothing about its success; only a matching digest does. If two
    // transfers leave a wrong file and the third a right one, the loop ends with `arrived` true.
    arrived = LocalContent::DigestOf(PathUtil::PatchDownloadPath() + file.LocalPath) == file.Md5;
  }
  if (!arrived) DebugLog::Error("[UpdateManager] {0} did not arrive in {1} transfers", file.LocalPath, kMostTransfers);
}

void UpdateManager::DownloadFile(const std::string& url, const std::string& file, const std::string& fileMd5) {
  // Both are set before the event is queued. Set afterwards, the flag could overwrite a notice
  // that had already come, and `Fetch` would wait for ever. Clearing the size drops the bytes of a
  // failed attempt from the progress.
  transferring_ = true;
  transferSize_ = 0;
  worker_->AddEvent({NotifyConst::UPDATE_DOWNLOAD, {url, file, fileMd5}},
                    [self = Ref<UpdateManager>(this)](const NotifyData& data) {
                      // A notice may come after the component is gone, hence the checked reference
                      // instead of a plain `this`.
                      if (self) self->OnThreadDownLoadProc(data);
                    });
}

void UpdateManager::OnThreadDownLoadProc(const NotifyData& data) {
  if (data.evName == NotifyConst::UPDATE_DOWNLOAD) transferring_ = false;
  if (data.evName != NotifyConst::UPDATE_PROGRESS) return;
  // The count covers the whole current transfer, so it replaces the old value rather than adding
  // to it. It is stored before the progress text, which reads it through `GetDownloadSize`.
  transferSize_ = data.evParam.at(2).As<std::int64_t>().value();
  screen::SetText(m_uiProgressText, UpdateTexts::Progress(GetDownloadSize(), m_downloadsize_total));
  screen::SetText(m_uiSpeedText, data.evParam.at(1).As<std::string>().value());
}

void UpdateManager::OnInited() {
  // The connection is tested again, since it may have gone since `Begin`. Without it the scene is
  // not loaded, and a retry runs the whole chain once more.
  if (!UpdateServer::Reachable()) return networkBox_.ShowAtOnce();
  screen::SetText(m_uiProgressText, "");
  screen::SetText(m_uiSpeedText, "");
  Say(UpdateText::Entering);
  engine::SceneLoad::Now(kMainScene);
  DebugLog::Log("------------------ Update OnInited ------------------");
}

Routine UpdateManager::OnCheckNetwork() {
  while (true) co_await engine::Seconds{kNetworkCheckSeconds};
}

Routine UpdateManager::OnLoadMainScene() {
  while (_isRestart) co_await engine::NextFrame{};
  engine::SceneLoad::Now(kMainScene);
}

// The scene's saved widgets and its buttons refer to members by these strings, so a string has to
// stay as it is even when its C++ member is renamed.
void UpdateManager::Describe(meta::Class<UpdateManager, BaseBehaviour>& c) {
  c.Field<&UpdateManager::m_uiContent>("m_uiContent", Saved);
  c.Field<&UpdateManager::m_uiText>("m_uiText", Saved);
  c.Field<&UpdateManager::m_uiProgressText>("m_uiProgressText", Saved);
  c.Field<&UpdateManager::m_uiSpeedText>("m_uiSpeedText", Saved);
  c.Field<&UpdateManager::m_uiWarningBox>("m_uiWarningBox", Saved);
  c.Field<&UpdateManager::m_uiNetworkBox>("m_uiNetworkBox", Saved);
  c.Field<&UpdateManager::m_uiForceUpdateBox>("m_uiForceUpdateBox", Saved);
  c.Field<&UpdateManager::m_uiAdvice>("m_uiAdvice", Saved);
  c.Field<&UpdateManager::m_uiVersionText>("m_uiVersionText", Saved);
  c.Method<&UpdateManager::ExitClicked>("ExitClicked", ByName);
  c.Method<&UpdateManager::QuitApp>("QuitApp", ByName);
  c.Method<&UpdateManager::UpdateClicked>("UpdateClicked", ByName);
  c.Method<&UpdateManager::NetworkRetry>("NetworkRetry", ByName);
  c.Method<&UpdateManager::MarketClicked>("MarketClicked", ByName);
}

}  // namespace game
