#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/meta/Fwd.h"

namespace engine {

/// The platform that the client presents itself as, numbered as scripts receive it.
enum class Platform { OsxEditor = 0, Osx = 1, Windows = 2, WindowsEditor = 7, Ios = 8, Android = 11, Linux = 13 };

/// The platform of a command-line name such as "windows-editor".
std::optional<Platform> PlatformNamed(std::string_view name);

/// How much of a frame the loads that run over frames may take.
enum class LoadingPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

enum class Reachability { None = 0, CarrierNetwork = 1, LocalNetwork = 2 };

/// What the application is started with.
struct ApplicationSettings {
  Platform platform = Platform::Linux;
  std::string version = "1.1.0";
  std::string package;  ///< The package's folder; on android, its zip file.
  std::string data;     ///< The persistent folder, which then holds the temporary one; empty for the XDG folders.
  bool headless = true;
};

/// The running application: its identity, its folders and its life. Folder paths are absolute and do not end in "/".
class Application {
 public:
  static void Configure(const ApplicationSettings& settings);

  static Platform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  /// Whether it runs without a visible window and without sound output.
  static bool isHeadless();
  static const std::string& version();

  /// The package.
  static const std::string& dataPath();
  /// Where the package's content lies; on android an address inside the zip file, which bundles and files open as
  /// they open a path.
  static std::string streamingAssetsPath();
  static const std::string& persistentDataPath();
  static const std::string& temporaryCachePath();

  /// Frames per second; zero or less follows the display.
  static int targetFrameRate();
  static void setTargetFrameRate(int rate);

  /// Whether frames go on while the application is paused.
  static bool runInBackground();
  static void setRunInBackground(bool on);

  static LoadingPriority loadingPriority();
  static void setLoadingPriority(LoadingPriority priority);

  /// A local network while any interface is up, loopback included: the servers may run on this machine.
  static Reachability reachability();
  /// Makes `reachability` give a fixed answer, or with none the real one again.
  static void OverrideReachability(std::optional<Reachability> reachability);

  /// Whether the application is in the background.
  static bool paused();
  /// The window and the input replay call this; a change reaches `Component::OnPause`.
  static void SetPaused(bool paused);

  /// Ends the application after the current frame.
  static void Quit();
  static bool quitting();

  static void Describe(meta::Class<Application>& c);
};

/// Facts about the machine.
class Device {
 public:
  /// In megabytes.
  static int systemMemorySize();
  static int processorCount();
  static std::string operatingSystem();

  static void Describe(meta::Class<Device>& c);
};

}  // namespace engine
