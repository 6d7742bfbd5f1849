#pragma once

#include "core/singletons/Singleton.h"

namespace game {

/// The time since 1 January 1970 UTC. It runs with the device's clock, and starts out equal to it.
class ServerTimeMgr : public Singleton<ServerTimeMgr> {
 public:
  double GetMSTime() const;
  double GetSTime() const { return GetMSTime() / 1000; }

  void UpdateMSTime(double time);
  void UpdateSTime(double time) { UpdateMSTime(time * 1000); }

 private:
  friend Singleton;
  ServerTimeMgr() = default;

  double aheadOfDeviceMs_ = 0;
};

}  // namespace game
