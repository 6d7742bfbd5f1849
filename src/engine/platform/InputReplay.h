#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Input read from a text, one event a line; empty lines and those that begin with "#" are skipped:
///
///     FRAME down|move|up FINGER X Y
///     FRAME key NAME
///     FRAME text TEXT
///     FRAME pause|resume
///     FRAME screenshot FILE
///     await TEXT
///
/// The lines after an "await" count their frames anew, from when the log has shown the text and the lines before it are
/// done. That keeps a replay in step with what takes no fixed number of frames, such as a download.
class InputReplay {
 public:
  InputReplay() = default;

  /// Throws an `Error` that names the line of `fileName` that it cannot read.
  InputReplay(std::string_view text, std::string_view fileName);

  /// Feeds the events up to `frame` that were not fed yet. Frames count from 1.
  /// Gives the files in which that frame is to be saved once it is drawn.
  std::vector<std::string> FeedUpTo(std::int64_t frame);
  /// Takes each message of the log.
  void Hear(std::string_view message);

  bool takesScreenshots() const;

 private:
  /// The lines up to an "await".
  struct Passage {
    std::multimap<std::int64_t, std::function<void()>> events;
    std::multimap<std::int64_t, std::string> screenshots;
    /// Empty once it was heard.
    std::string awaited;
  };

  void AddLine(const std::string& line);

  /// The first is running.
  std::deque<Passage> passages_{1};
  /// The frame before its first.
  std::int64_t origin_ = 0;
};

}  // namespace engine
