#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Error.h"

namespace engine {

/// One call into the host. The host matches it by its name and by the types of its arguments, in order.
struct HostCall {
  using Argument = std::variant<std::string, int, bool, float>;
  using Result = std::variant<std::monostate, std::string, bool>;

  std::string method;
  std::vector<Argument> arguments;
  /// An empty value of the kind that the caller expects.
  Result expected;

  /// As Java declares it: "boolean IsInstalled(String)". It holds no values, so it may be logged.
  std::string Signature() const;
};

/// The native application around the client, where the publisher's SDK lives. A port derives from it and installs its
/// own. The desktop's knows how to quit and that it has no notch, and fails every other call.
class HostActivity {
 public:
  virtual ~HostActivity() = default;

  static HostActivity& Current();
  static void Install(std::unique_ptr<HostActivity> activity);

  /// `R` is void, `std::string` or bool. Throws when the host has no such method or the method fails.
  template <class R = void, class... Args>
  R Call(std::string method, const Args&... arguments) {
    using Expected = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
    HostCall::Result result = CheckedInvoke({std::move(method), {HostCall::Argument(arguments)...}, Expected()});
    if constexpr (!std::is_void_v<R>) return std::get<R>(std::move(result));
  }

  /// The way back, from any thread. On the next frame the main thread calls `method` with the text on the components
  /// of the active scene object named `object`; without such an object the message is dropped.
  void Post(std::string object, std::string method, std::string text);

 protected:
  /// Carries the call out on the main thread, or throws.
  virtual HostCall::Result Invoke(const HostCall& call) = 0;

 private:
  struct Message {
    std::string object;
    std::string method;
    std::string text;
  };
  struct Installed;

  HostCall::Result CheckedInvoke(const HostCall& call);
  std::vector<Message> TakeMessages();

  std::mutex mutex_;
  std::vector<Message> messages_;
};

}  // namespace engine
