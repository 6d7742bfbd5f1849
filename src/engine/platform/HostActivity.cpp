#include "engine/platform/HostActivity.h"

#include <utility>

#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameStep.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

class DesktopActivity final : public HostActivity {
  HostCall::Result Invoke(const HostCall& call) override {
    const std::string signature = call.Signature();
    if (signature == "void QuitApp()" || signature == "void ExitApp()") {
      Application::Quit();
      return {};
    }
    // Whether there is a notch, then the left, top, right and bottom insets.
    if (signature == "String NotchScreen()") return std::string("false#0#0#0#0");
    throw Error("Cannot call {}: no publisher SDK is present", signature);
  }
};

}  // namespace

std::string HostCall::Signature() const {
  constexpr const char* kArgumentTypes[] = {"String", "int", "boolean", "float"};
  constexpr const char* kResultTypes[] = {"void", "String", "boolean"};
  std::string types;
  for (const Argument& argument : arguments)
    types.append(types.empty() ? "" : ", ").append(kArgumentTypes[argument.index()]);
  return fmt::format("{} {}({})", kResultTypes[expected.index()], method, types);
}

struct HostActivity::Installed {
  void Deliver() const {
    for (const Message& message : activity->TakeMessages()) {
      if (SceneObject* object = SceneObject::Find(message.object)) {
        Guarded([&] { object->SendMessage(message.method, message.text); });
      }
    }
  }

  std::unique_ptr<HostActivity> activity = std::make_unique<DesktopActivity>();
  FrameStep step{Phase::Input, [this] { Deliver(); }};
};

HostActivity& HostActivity::Current() { return *Service<Installed>().activity; }

void HostActivity::Install(std::unique_ptr<HostActivity> activity) {
  Service<Installed>().activity = std::move(activity);
}

void HostActivity::Post(std::string object, std::string method, std::string text) {
  const std::scoped_lock lock(mutex_);
  messages_.push_back({std::move(object), std::move(method), std::move(text)});
}

HostCall::Result HostActivity::CheckedInvoke(const HostCall& call) {
  HostCall::Result result = Invoke(call);
  if (result.index() != call.expected.index())
    throw Error("The host gave another kind of result for {}", call.Signature());
  return result;
}

std::vector<HostActivity::Message> HostActivity::TakeMessages() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(messages_, {});
}

}  // namespace engine
