/*
 * Turns the command line into Options in two passes. Parsing stores plain values and runs a
 * callback for those that need converting, and then CheckValues looks at the finished set, since
 * some rules join two options. Errors leave as exceptions whose text names the option.
 */
#include "app/Options.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <CLI/CLI.hpp>

#include "engine/base/Error.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ZipArchive.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Error;

// In seconds, 86400 in all; a step of exactly this length is still accepted.
constexpr double kLongestStep = 24 * 60 * 60;

// Reads a number, an "x" and a number that must end the text. "1334x750" passes; "1334x750px"
// fails because input is left over, and "0x750" because a side must be at least 1.
void ReadSize(const std::string& text, Options& options) {
  std::istringstream words(text);
  const bool read = words >> options.width && words.get() == 'x' && words >> options.height && words.eof();
  const auto fits = [](int side) { return side >= 1 && side <= engine::Screen::kLargestSide; };
  if (!read || !fits(options.width) || !fits(options.height))
    throw Error("--size: {} is not a size like 1334x750", text);
}

engine::Platform ReadPlatform(const std::string& name) {
  const std::optional<engine::Platform> platform = engine::PlatformNamed(name);
  if (!platform) throw Error("--platform: there is no platform {}", name);
  return *platform;
}

engine::InputReplay ReadReplay(const std::string& path) {
  try {
    // As a stream, since it may be a pipe.
    std::ifstream lines(path);
    // Opening a folder as a stream can succeed on Linux, so folders are refused explicitly.
    if (!lines || fs::is_directory(path)) throw Error("cannot read {}", path);
    return {std::string(std::istreambuf_iterator<char>(lines), {}), path};
  } catch (const Error& error) {
    // Puts the option's name before the error above and before any Error raised while the replay
    // is built.
    throw Error("--input: {}", error.what());
  }
}

// What a package must be depends on the platform: a zip file for Android, a folder for the others.
// The archive is opened just to see whether that works, and the result is dropped.
void CheckPackage(const engine::ApplicationSettings& application) {
  if (application.platform != engine::Platform::Android) {
    if (!fs::is_directory(application.package)) throw Error("--package: {} is not a folder", application.package);
    return;
  }
  try {
    engine::ZipArchive::FromFile(application.package);
  } catch (const Error&) {
    throw Error("--package: {} is not a zip file, which android needs", application.package);
  }
}

void CheckValues(const Options& options) {
  CheckPackage(options.application);
  const std::string& data = options.application.data;
  // A folder that does not exist yet is accepted, and so is the empty default.
  if (fs::exists(data) && !fs::is_directory(data)) throw Error("--data: {} is not a folder", data);
  if (options.frames && *options.frames < 1) throw Error("--frames: expected at least 1");
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (options.step && !(*options.step > 0 && *options.step <= kLongestStep)) {
    throw Error("--step: expected more than 0 seconds and at most a day");
  }
  if (fs::is_directory(options.screenshot)) throw Error("--screenshot: {} is a folder", options.screenshot);
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  engine::ApplicationSettings& application = options.application;

  CLI::App command("Runs a game written in Lua.", "gameclient");
  // A later option overrides an earlier one, so that a wrapper can supply defaults.
  command.option_defaults()->take_last();
  // Adds an option whose text goes through `read` while the command line is parsed. What `read`
  // throws passes through Parse to the caller.
  const auto addText = [&](const char* name, const char* kind, const char* help,
                           const std::function<void(const std::string&)>& read) {
    command.add_option_function(name, read, help)->type_name(kind);
  };
  command
      .add_option("--package", application.package, "The folder that holds StreamingAssets/; on android, a zip file")
      ->type_name("DIR");
  command.add_option("--data", application.data, "The persistent data path (default: the XDG folders)")
      ->type_name("DIR");
  command.add_option("--scene", options.scene, "The built-in start scene")
      ->check(CLI::IsMember({"launch", "setup", "update"}))
      ->capture_default_str();
  command.add_option("--app-version", application.version, "The application's version text")->capture_default_str();
  addText("--platform", "NAME", "linux (default), android, ios, windows, osx, windows-editor or osx-editor",
          [&](const std::string& name) { application.platform = ReadPlatform(name); });
  addText("--size", "WxH", "The screen (default 1334x750)", [&](const std::string& text) { ReadSize(text, options); });
  command.add_flag("--headless", application.headless, "No window and no sound output");
  command.add_option("--frames", options.frames, "Quit after this many frames");
  command.add_option("--step", options.step, "Every frame lasts this many seconds, and none waits for the wall clock");
  addText("--input", "FILE", "Replay the input events of a file",
          [&](const std::string& path) { options.input = ReadReplay(path); });
  command.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")->type_name("FILE");

  try {
    // Parse errors are not caught here; the handler below takes just the successful early exits,
    // such as a request for help.
    command.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // Prints the help text.
    command.exit(help);
    return std::nullopt;
  }
  // Checked here, so that a mistyped option is reported before a missing one.
  if (application.package.empty()) throw Error("--package is required");
  // Runs after parsing, so "--package game.zip --platform android" works in either order.
  CheckValues(options);
  return options;
}

}  // namespace game
