#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace lua {

/// The start-up script, and what it is handed of the engine. Internal to this folder.
class Services : public engine::Object {
 public:
  /// Takes a `Services` as its argument, and gives a table of the functions that run the beats.
  static const char* const kStartupScript;

  Services(engine::Component& host, Function script) : host_(host), script_(std::move(script)) {}

  static void Describe(meta::Class<Services, Object>& c);

 private:
  /// Calls `wake` once `wait` is over.
  template <class Wait>
  void After(Wait wait, int times, Function wake);

  engine::Ref<engine::Component> host_;
  /// Empty once the state has closed.
  Function script_;
};

}  // namespace lua
