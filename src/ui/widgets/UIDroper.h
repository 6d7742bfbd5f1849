#pragma once

#include "ui/window/WindowReporter.h"

namespace game {

/// A place to drop things on. It must be on the very object that the pointer hits.
class UIDroper : public engine::Component, public WindowReporter {
 public:
  /// Drops `customId` on the object's `UIDroper`, and tells whether it has one.
  static bool DropOn(engine::SceneObject& object, int customId);

  void OnDrop(int customId);

  static void Describe(meta::Class<UIDroper, Component>& c);

 protected:
  void Start() override { FindWindow(*this); }
};

}  // namespace game
