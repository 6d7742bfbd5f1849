#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace engine {

/// The exception of the engine and of everything built on it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}

  template <class First, class... Rest>
  Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
      : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

  /// Where it happened, such as a script's traceback; mostly empty.
  const std::string& stackTrace() const { return stackTrace_; }

 protected:
  void setStackTrace(std::string trace) { stackTrace_ = std::move(trace); }

 private:
  std::string stackTrace_;
};

}  // namespace engine
