#pragma once

#include <iterator>
#include <mutex>

namespace game {

class ExtendedIList {
 public:
  /// Moves every item of `srcList` to the end of `destList` while holding `locker`, and tells how many.
  template <class Source, class Destination, class Mutex>
  static int MoveToEx(Source& srcList, Destination& destList, Mutex& locker) {
    const std::scoped_lock lock(locker);
    const int count = static_cast<int>(srcList.size());
    destList.insert(destList.end(), std::make_move_iterator(srcList.begin()), std::make_move_iterator(srcList.end()));
    srcList.clear();
    return count;
  }
};

}  // namespace game
