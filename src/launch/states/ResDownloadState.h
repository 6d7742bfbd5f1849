#pragma once

#include "core/states/IState.h"
#include "engine/meta/Ref.h"
#include "launch/download/Downloader.h"

namespace game {

/// Runs a `DownloaderResource`, and then enters the game whether or not it succeeded.
class ResDownloadState : public BaseState {
 public:
  /// The player has agreed to the size.
  void SetStartDownload();

  void OnStateEnter() override;
  void OnStateLeave() override;
  void Tick(int deltaMs) override;

  static void Describe(meta::Class<ResDownloadState, BaseState>& c);

 private:
  static void _InitGame();

  engine::AssetRef<Downloader> _downloader;
};

}  // namespace game
