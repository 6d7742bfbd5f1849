#pragma once

#include "engine/scene/Component.h"
#include "framework/facade/Message.h"

namespace game {

class IView {
 public:
  virtual ~IView() = default;
  virtual void OnMessage(IMessage& message) = 0;
};

/// A component that hears the facade's messages of the names it is registered for.
class View : public engine::Component, public IView {
 public:
  void OnMessage(IMessage&) override {}

  static void Describe(meta::Class<View, engine::Component>& c);
};

}  // namespace game
