#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/InputReplay.h"

namespace game {

/// The command line of `gameclient`.
struct Options {
  /// None when it only asked for the help text, which is then printed. Unusable arguments throw, with one line that
  /// says which.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  engine::ApplicationSettings application{.headless = false};
  std::string scene = "launch";
  int width = 1334;
  int height = 750;
  std::optional<std::int64_t> frames;
  std::optional<double> step;
  engine::InputReplay input;
  std::string screenshot;
};

}  // namespace game
