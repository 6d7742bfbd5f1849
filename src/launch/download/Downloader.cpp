#include "launch/download/Downloader.h"

#include <utility>

#include "core/log/DebugLog.h"
#include "engine/base/Service.h"

namespace game {
namespace {

struct Outcome {
  bool gaveUp = false;
};

}  // namespace

bool& Downloader::downloadError() { return engine::Service<Outcome>().gaveUp; }

void Downloader::setMessage(std::string message) {
  _message = std::move(message);
  DebugLog::Error(_message);
}

void Downloader::Dispose() {
  if (!std::exchange(_disposed, true)) _ReleaseManagedResources();
}

}  // namespace game
