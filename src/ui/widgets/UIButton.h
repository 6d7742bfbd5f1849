#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// A button that reports presses, long presses and clicks to its window, with a sound and a background that shrinks.
class UIButton : public engine::Button, public WindowReporter {
 public:
  /// The factor of the background's scale while it is pressed.
  static constexpr float BigScale = 0.95f;
  /// For the scripts; the button does not read it.
  static engine::Color& BlackColor();

  /// Sent with every event.
  int paramID = 0;
  /// Sent with a click.
  int paramID2 = 0;
  /// The milliseconds for which a click leaves it non-interactable.
  int clickInterval = 0;
  /// See `PlayClickSound`.
  int audioID = 0;
  /// The milliseconds after which a press is a long one.
  int pressThreshold = 500;
  /// When none is set: the image of the child "bg", or else its own unless that is a mere hit area.
  engine::Ref<engine::Image> bgImg;
  /// 2 and 3 shrink the background during a press; with any positive value a release restores its scale and colour.
  int FeedbackType = 2;
  /// Whether the background rests at scale 1, and not at the scale of its first frame.
  bool FixedOneScale = true;
  bool ShowTouchEffect = true;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;
  /// Reports a click for the tutorial: silently, without an interval, and even when not interactable.
  void OnGuideClick();

  /// The event of the last press; a blank one before the first.
  engine::PointerEventData& GetCachedEventData();
  void SetControlId(int id) { controlID = id; }
  /// Takes the nearest window anew, as after a move to another parent.
  void ResetUiMod();

  static void Describe(meta::Class<UIButton, Button>& c);

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Press { Down, Up, Long };

  bool Reports() const;
  engine::Image* FindBackground() const;
  void ResumeInterval();
  engine::Routine WaitOutInterval(double seconds);
  void EndInterval();

  /// When the press began that may still become a long one. Times are milliseconds since the start.
  std::optional<std::int64_t> pressTimeMask;
  std::optional<std::int64_t> _ClickEnableTime;
  engine::RoutineHandle _ClickInterval;
  engine::Color _bgColor = engine::Color::white();
  engine::Vector3 _bgScale = engine::Vector3::one();
  bool shrunk_ = false;
  engine::AssetRef<engine::PointerEventData> _cachedEventData;
};

}  // namespace game
