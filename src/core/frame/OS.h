#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace game {

/// Facts about the platform, the frame clock as other threads may read it, and a few small conveniences.
class OS {
 public:
  static bool IsAndroid();
  static bool IsIPhonePlayer();
  static bool IsWindows();
  /// More than 1536 MB of memory.
  static bool IsBigMemory();
  /// Never, not even on the editor platforms.
  static constexpr bool IsEditor() { return false; }

  /// Game time in seconds and the frame number, as the frame driver last stored them. Any thread may read.
  static float time();
  static int frameCount();
  static void setTime(float seconds);
  static void setFrameCount(int count);

  static bool IsEqual(float a, float b) { return a - b > -0.000001F && a - b < 0.000001F; }
  static bool IsDirectory(std::string_view path) { return path.ends_with('/'); }

  /// Creates a folder with its missing parents, or a single folder; both throw when that fails.
  static void Makedirs(const std::string& name);
  static void Mkdir(const std::string& path);

  template <class Pointer>
  static void Dispose(Pointer& obj) {
    if (obj) std::exchange(obj, Pointer())->Dispose();
  }

  template <class T>
  static void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
  }
};

}  // namespace game
