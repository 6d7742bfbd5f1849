/*
 * Keeps the application's identity, folders and run state in one service object and answers
 * questions about the machine from the system. Configure fills in the part that comes from the
 * settings; the setters change the rest, which Configure leaves alone. Most setters only store a
 * value for others to read, but a change of the paused state is passed on to the running
 * components at once. The Describe functions choose what is published under "Engine".
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty path means the current folder. Dots are resolved in the text alone, without following
// links: "/opt/game/./data/" becomes "/opt/game/data". The root keeps its slash, or nothing would
// be left of it.
std::string Absolute(const fs::path& path) {
  std::string text = fs::absolute(path.empty() ? "." : path).lexically_normal();
  if (text.size() > 1 && text.ends_with('/')) text.pop_back();
  return text;
}

std::string XdgFolder(const char* variable, const char* belowHome) {
  const char* root = std::getenv(variable);
  // A relative or empty value counts as not set, and the folder below HOME is used. With the
  // variable at "/data" the result is "/data/gameclient". Without HOME either, the path starts
  // from the current folder.
  if (root && *root == '/') return Absolute(fs::path(root) / "gameclient");
  const char* home = std::getenv("HOME");
  return Absolute(fs::path(home ? home : ".") / belowHome / "gameclient");
}

struct ApplicationState {
  // Runs after the member initializers, so the paths are filled in even when they are asked for
  // before Application::Configure.
  ApplicationState() { Configure({}); }

  void Configure(const ApplicationSettings& settings) {
    platform = settings.platform;
    headless = settings.headless;
    version = settings.version;
    dataPath = Absolute(settings.package);
    // One setting decides both folders. With `data` at "/save", the persistent folder is "/save"
    // and the temporary one "/save/cache"; with none, each follows its own XDG variable.
    const bool useXdg = settings.data.empty();
    persistentPath = useXdg ? XdgFolder("XDG_DATA_HOME", ".local/share") : Absolute(settings.data);
    temporaryPath = useXdg ? XdgFolder("XDG_CACHE_HOME", ".cache") : persistentPath + "/cache";
  }

  Platform platform{};
  bool headless = true;
  std::string version;
  std::string dataPath;
  std::string persistentPath;
  std::string temporaryPath;
  int targetFrameRate = -1;
  bool runInBackground = false;
  LoadingPriority loadingPriority = LoadingPriority::BelowNormal;
  // Holds a value only while an override is in force.
  std::optional<Reachability> reachability;
  bool paused = false;
  bool quitting = false;
};

ApplicationState& State() { return Service<ApplicationState>(); }

bool AnyInterfaceIsUp() {
  ifaddrs* first = nullptr;
  // Where the question cannot be asked, a connection attempt gives the better answer.
  if (getifaddrs(&first) != 0) return true;
  // Frees the whole list on either way out of the loop; the entries must not be freed one by one.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (entry->ifa_flags & IFF_UP) return true;
  }
  return false;
}

}  // namespace

// The name must match exactly, case included; an unknown or empty one gives none.
std::optional<Platform> PlatformNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Platform> kNames[] = {
      {"linux", Platform::Linux},         {"android", Platform::Android}, {"ios", Platform::Ios},
      {"windows", Platform::Windows},     {"osx", Platform::Osx},         {"windows-editor", Platform::WindowsEditor},
      {"osx-editor", Platform::OsxEditor}};
  for (const auto& [text, platform] : kNames) {
    if (text == name) return platform;
  }
  return std::nullopt;
}

void Application::Configure(const ApplicationSettings& settings) { State().Configure(settings); }

Platform Application::platform() { return State().platform; }
bool Application::isEditor() { return platform() == Platform::OsxEditor || platform() == Platform::WindowsEditor; }
bool Application::isMobilePlatform() { return platform() == Platform::Android || platform() == Platform::Ios; }
bool Application::isHeadless() { return State().headless; }
// This and the folder getters return references into the state, so a later Configure changes what
// a kept reference shows.
const std::string& Application::version() { return State().version; }

const std::string& Application::dataPath() { return State().dataPath; }
const std::string& Application::persistentDataPath() { return State().persistentPath; }
const std::string& Application::temporaryCachePath() { return State().temporaryPath; }

std::string Application::streamingAssetsPath() {
  // The absolute path brings its own leading slash, which follows the two of the prefix. Elsewhere
  // a package at "/app" gives "/app/Raw" on ios and "/app/StreamingAssets" on the rest.
  if (platform() == Platform::Android) return "jar:file://" + dataPath() + "!/assets";
  return dataPath() + (platform() == Platform::Ios ? "/Raw" : "/StreamingAssets");
}

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::setTargetFrameRate(int rate) { State().targetFrameRate = rate; }

bool Application::runInBackground() { return State().runInBackground; }
void Application::setRunInBackground(bool on) { State().runInBackground = on; }

LoadingPriority Application::loadingPriority() { return State().loadingPriority; }
void Application::setLoadingPriority(LoadingPriority priority) { State().loadingPriority = priority; }

Reachability Application::reachability() {
  // The override comes first, so the interfaces are not even listed while one is set. Without one
  // the list is read anew on each call, and CarrierNetwork is never the answer.
  if (State().reachability) return *State().reachability;
  return AnyInterfaceIsUp() ? Reachability::LocalNetwork : Reachability::None;
}

void Application::OverrideReachability(std::optional<Reachability> reachability) {
  State().reachability = reachability;
}

bool Application::paused() { return State().paused; }

void Application::SetPaused(bool paused) {
  // Stores the new state before telling anyone, so a component that asks `paused` within OnPause
  // gets the new answer. Setting the same state twice sends one call only.
  if (std::exchange(State().paused, paused) == paused) return;
  Scene::ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

// Only raises a flag and returns, so the code after the call still runs. No method here lowers it
// again.
void Application::Quit() { State().quitting = true; }
bool Application::quitting() { return State().quitting; }

// The shift binds more loosely than the product, so it divides the bytes by 1048576: 2097152 pages
// of 4096 bytes give 8192.
int Device::systemMemorySize() { return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20); }

// May be 0, which the standard library returns when the number cannot be found out.
int Device::processorCount() { return static_cast<int>(std::thread::hardware_concurrency()); }

std::string Device::operatingSystem() {
  // Zeroed first, so that the fields are empty strings if uname fails.
  utsname names{};
  uname(&names);
  return std::string(names.sysname) + ' ' + names.release;
}

void Application::Describe(meta::Class<Application>& c) {
  c.Publish("Engine");
  // The values are listed by hand, so a new enumerator has to be added here as well.
  meta::Enum<Platform::OsxEditor, Platform::Osx, Platform::Windows, Platform::WindowsEditor, Platform::Ios,
             Platform::Android, Platform::Linux>()
      .Publish("Engine");
  meta::Enum<LoadingPriority::Low, LoadingPriority::BelowNormal, LoadingPriority::Normal, LoadingPriority::High>()
      .Publish("Engine");
  meta::Enum<Reachability::None, Reachability::CarrierNetwork, Reachability::LocalNetwork>().Publish("Engine");
  // A property with a getter alone can only be read; those with two functions can also be set.
  // Configure, SetPaused, OverrideReachability, isHeadless and `quitting` are left out, and so
  // stay with native code.
  c.StaticProperty<&Application::platform>("platform");
  c.StaticProperty<&Application::isEditor>("isEditor");
  c.StaticProperty<&Application::isMobilePlatform>("isMobilePlatform");
  c.StaticProperty<&Application::version>("version");
  c.StaticProperty<&Application::dataPath>("dataPath");
  c.StaticProperty<&Application::streamingAssetsPath>("streamingAssetsPath");
  c.StaticProperty<&Application::persistentDataPath>("persistentDataPath");
  c.StaticProperty<&Application::temporaryCachePath>("temporaryCachePath");
  c.StaticProperty<&Application::reachability>("reachability");
  c.StaticProperty<&Application::paused>("paused");
  c.StaticProperty<&Application::targetFrameRate, &Application::setTargetFrameRate>("targetFrameRate");
  c.StaticProperty<&Application::runInBackground, &Application::setRunInBackground>("runInBackground");
  c.StaticProperty<&Application::loadingPriority, &Application::setLoadingPriority>("loadingPriority");
  c.Static<&Application::Quit>("Quit");
}

void Device::Describe(meta::Class<Device>& c) {
  c.Publish("Engine");
  c.StaticProperty<&Device::systemMemorySize>("systemMemorySize");
  c.StaticProperty<&Device::processorCount>("processorCount");
  c.StaticProperty<&Device::operatingSystem>("operatingSystem");
}

}  // namespace engine
