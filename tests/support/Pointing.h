#pragma once

#include <string>

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace support {

/// Adds a player's fingers to an engine fixture. Each gesture steps the frames that it takes.
template <class Fixture = EngineTest>
class Pointing : public Fixture {
 protected:
  void Press(engine::Vector2 at, int finger = 0) {
    engine::InputFeed::FingerDown(finger, at);
    this->Step();
  }
  void MoveTo(engine::Vector2 at, int finger = 0) {
    engine::InputFeed::FingerMove(finger, at);
    this->Step();
  }
  void Release(engine::Vector2 at, int finger = 0) {
    engine::InputFeed::FingerUp(finger, at);
    this->Step();
  }
  void Click(engine::Vector2 at) {
    Press(at);
    Release(at);
  }
  void Type(std::string text) {
    engine::InputFeed::Text(std::move(text));
    this->Step();
  }
  void Strike(engine::Key key) {
    engine::InputFeed::KeyDown(key);
    engine::InputFeed::KeyUp(key);
    this->Step();
  }
};

}  // namespace support
