/*
 * Plays a movie by starting an external player and blocking the calling thread until it exits.
 * `PlayVideo` starts a routine that plays the file, logs the time taken and calls back on the next
 * frame.
 */
#include "launch/VideoPlayerMgr.h"

#include <cerrno>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Time.h"

namespace game {
namespace {

/// Runs a program from PATH to its end; false when there is none of that name.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  // `posix_spawnp` needs a list that ends in a null pointer. The entries point into `command`,
  // which stays unchanged until the player has ended.
  arguments.push_back(nullptr);
  pid_t player = 0;
  if (posix_spawnp(&player, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
  while (waitpid(player, nullptr, 0) < 0 && errno == EINTR) continue;
  // True means that a player was started and has ended, whatever its exit status.
  return true;
}

void PlayFullScreen(const std::string& movieFile) {
  // Both are absolute, so no player takes the path for an option or an address.
  std::string path = PathUtil::LocalPath() + movieFile;
  // A copy in the local folder wins over the one in the package.
  if (!FileTools::IsFileExist(path)) path = PathUtil::PackagePath() + movieFile;

  if (!FileTools::IsFileExist(path)) return DebugLog::Log("[VideoPlayerMgr] There is no file for {0}", movieFile);
  if (Application::isHeadless()) return DebugLog::Log("[VideoPlayerMgr] There is no screen for {0}", movieFile);
  if (Run({"mpv", "--really-quiet", "--fullscreen", "--no-osc", "--panscan=1", path})) return;
  // Reached only when mpv could not be started.
  if (Run({"ffplay", "-loglevel", "quiet", "-fs", "-autoexit", path})) return;
  DebugLog::Log("[VideoPlayerMgr] There is no player on PATH for {0}", movieFile);
}

}  // namespace

void VideoPlayerMgr::PlayVideo(std::string movieFile, std::function<void()> onPlayFinished) {
  StartRoutine(_DoPlayVideo(std::move(movieFile), std::move(onPlayFinished)));
}

void VideoPlayerMgr::SetVideoPlayed() { engine::Preferences::SetInt(HasPlayedMovie, 1); }

// The parameters are taken by value because the routine outlives the call: it still needs the
// callback after the wait.
Routine VideoPlayerMgr::_DoPlayVideo(std::string movieFile, std::function<void()> onPlayFinished) {
  const double start = Time::realtimeSinceStartup();
  PlayFullScreen(movieFile);
  DebugLog::Log("_DoPlayVideo:{0}, duration:{1}", movieFile, static_cast<float>(Time::realtimeSinceStartup() - start));
  co_await engine::NextFrame{};
  // An empty callback is allowed and skipped.
  if (onPlayFinished) onPlayFinished();
}

}  // namespace game
