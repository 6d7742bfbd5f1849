#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/Image.h"

namespace game {

/// What of the bar's image follows the value.
enum class ProgressMode { Scale, Fill, ExpandHorizon, Expandvertical };

/// A progress bar that can also play through several full fills, as for levels gained.
class UIProgress : public engine::Component {
 public:
  /// Its argument is always nil.
  using LuaCallback = std::function<void(const lua::Value&)>;

  engine::Ref<engine::Image> progress;
  /// If set, shown in place of `progress` while the bar is full.
  engine::Ref<engine::Image> fullProgress;
  ProgressMode mode = ProgressMode::Fill;
  /// Called at the end of a play, and after each full fill. The end clears both.
  LuaCallback endCallback;
  LuaCallback fullCallback;

  float GetValue() const { return _lastvalue; }
  /// Clamped to 0..1; NaN is 0.
  void SetValue(float value);

  /// Runs `playcount` full fills of `time` seconds each and then up to `endvalue`. During a play it only adds its
  /// fills and replaces the end. `func1` and `func2`, where given, replace the end and the full callback.
  void Play(float beginvalue, float endvalue, float time, std::int16_t playcount, LuaCallback func1, LuaCallback func2);
  /// Keeps the value, and calls nothing.
  void Stop();
  /// Shows the end value and calls back as the end does; a running play goes on.
  void OverPlay();

  void Update() override;

  static void Describe(meta::Class<UIProgress, Component>& c);

 private:
  void Draw(engine::Image& image, engine::Vector3 barScale) const;

  /// The bar's full size, taken when the first value is drawn.
  engine::Vector2 _OriginValue;
  float _lastvalue = 0;
  float _endvalue = 0;
  /// The full fills still to run; below 0 the play ends with the next frame.
  std::int16_t _playcount = 1;
  /// Fills a second.
  float _speed = 1;
  bool _playing = false;
};

}  // namespace game
