#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Input read from a text, one event a line; empty lines and those that begin with "#" are skipped:
///
///     FRAME down|move|up FINGER X Y
///     FRAME key NAME
///     FRAME text TEXT
///     FRAME pause|resume
class InputReplay {
 public:
  InputReplay() = default;

  /// Throws an `Error` that names the line of `fileName` that it cannot read.
  InputReplay(std::string_view text, std::string_view fileName);

  /// Feeds the events up to `frame` that were not fed yet. Frames count from 1.
  void FeedUpTo(std::int64_t frame);

 private:
  void AddLine(const std::string& line);

  std::multimap<std::int64_t, std::function<void()>> events_;
};

}  // namespace engine
