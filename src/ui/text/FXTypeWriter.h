#pragma once

#include <string>

#include "engine/meta/Event.h"
#include "engine/ui/Text.h"

namespace game {

/// Reveals the text on its object over time, by rewriting it.
class FXTypeWriter : public engine::Component {
 public:
  enum class Mode {
    PERWORD = 0,  ///< The text grows.
    ALPHA = 1,    ///< The whole text is laid out from the start, with its rest transparent.
  };

  Mode mode = Mode::PERWORD;
  bool playOnStart = false;
  engine::Event<> myEvent;  ///< Runs at the end.
  int charsPerSecond = 0;
  int totalTime = 0;  ///< Seconds; unless 0, it sets `charsPerSecond` at each `Play`.
  /// Seconds before the reveal: none below 0, and NaN is an error, as for every delay.
  float delay = 0;

  void Play();
  /// Ends a reveal and shows the whole text.
  void OnFinish();

  static void Describe(meta::Class<FXTypeWriter, engine::Component>& c);

 protected:
  void OnCreate() override;
  void Start() override;
  void Update() override;

 private:
  void Reveal(size_t units);
  void Write(std::string_view text);

  bool isActive = false;
  float timer = 0;
  std::string words;
  std::string written_;
  engine::Ref<engine::Text> mText;
};

}  // namespace game
