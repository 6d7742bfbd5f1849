#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/TemporaryFolder.h"

namespace support {

struct Finished {
  int status;  ///< The exit status, or minus the signal that ended it.
  std::string out;
  std::string err;
};

/// A running program of this build, such as "gameclient" or "gamepack". It is killed if it outlives this object.
class Program {
 public:
  Program(std::string_view name, std::vector<std::string> arguments);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Waits until the standard output holds `text`; false when the program ends first or a minute passes.
  bool AwaitOutput(std::string_view text);
  void Signal(int signal) const;
  /// Waits for the end; after a minute it kills the program.
  Finished Wait();

 private:
  bool Running();

  TemporaryFolder output_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

inline Finished RunProgram(std::string_view name, std::vector<std::string> arguments) {
  return Program(name, std::move(arguments)).Wait();
}

}  // namespace support
