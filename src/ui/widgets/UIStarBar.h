#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Image.h"

namespace game {

/// A row of stars of which the first few are lit and the rest grey. Its own image is the first star, and it makes the
/// others in its first frame; until then, changes are only noted.
class UIStarBar : public engine::Component {
 public:
  int MaxStarCount = 5;
  int InitStarCount = 0;
  /// From one star to the next.
  float StarOffset = 15;
  /// Kept for the scripts; it tints nothing.
  engine::Color ActiveStarColor = engine::Color::white();
  /// Whether each star takes its sprite's size.
  bool IsNativeSize = false;

  bool IsInited() const { return _isInited; }

  /// Ignored for a count outside 0 to `MaxStarCount`. The colour reads 0xRRGGBBAA.
  void ShowStar(int count, std::uint32_t activeColor);
  /// Greys and lights the stars again.
  void ResetStar();
  void SetStarSprite(engine::Sprite* sp2);

  void Start() override;

  static void Describe(meta::Class<UIStarBar, Component>& c);

 private:
  void AddStar(engine::Image& star);

  engine::AssetRef<engine::Sprite> _defaultSp;
  engine::AssetRef<engine::Material> _gray;
  std::vector<engine::Ref<engine::Image>> imgList;
  int _showCount = 0;
  bool _isInited = false;
};

}  // namespace game
