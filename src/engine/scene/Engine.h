#pragma once

#include <optional>

#include "engine/meta/Object.h"

namespace engine {

/// The running engine; there is one at a time. Its end destroys every scene object, then every service.
class Engine {
 public:
  /// With a `manualStep` every frame lasts that many seconds; see `Time`.
  explicit Engine(std::optional<double> manualStep = std::nullopt);
  ~Engine();

  /// Runs one frame. Nothing that fails inside it comes out.
  void Step();

 private:
  std::optional<Graveyard> graveyard_{std::in_place};
};

}  // namespace engine
