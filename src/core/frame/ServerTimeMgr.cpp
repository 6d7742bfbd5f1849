/*
 * Derives the time from the device's clock plus a stored difference.
 */
#include "core/frame/ServerTimeMgr.h"

#include <chrono>

#include "engine/platform/Time.h"

namespace game {
namespace {

double DeviceMs() {
  return std::chrono::duration<double, std::milli>(engine::Time::utcNow().time_since_epoch()).count();
}

}  // namespace

double ServerTimeMgr::GetMSTime() const { return DeviceMs() + aheadOfDeviceMs_; }

// Told 5000 when the device reads 3000, it keeps 2000; at 3500 it then answers 5500.
void ServerTimeMgr::UpdateMSTime(double time) { aheadOfDeviceMs_ = time - DeviceMs(); }

}  // namespace game
