#pragma once

#include <functional>
#include <string>

#include "core/singletons/MonoSingleton.h"

namespace game {

/// Plays a movie of the content over the whole screen, on black and without controls, with mpv or ffplay from PATH.
class VideoPlayerMgr : public MonoSingleton<VideoPlayerMgr> {
 public:
  static constexpr const char* MovieName = "Videos/begin_cg.mp4";
  /// The preference that `SetVideoPlayed` stores.
  static constexpr const char* HasPlayedMovie = "HasPlayedMovie";

  /// Returns when the movie has ended, or after logging why it cannot play; `onPlayFinished` runs a frame later.
  void PlayVideo(std::string movieFile, std::function<void()> onPlayFinished);
  /// Always: the launch never waits for the intro.
  bool GetVideoPlayed() const { return true; }
  void SetVideoPlayed();

  static void Describe(meta::Class<VideoPlayerMgr, MonoSingleton>& /*c*/) {}

 private:
  Routine _DoPlayVideo(std::string movieFile, std::function<void()> onPlayFinished);
};

}  // namespace game
