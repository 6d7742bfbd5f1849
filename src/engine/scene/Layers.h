#pragma once

#include <string>
#include <string_view>

#include "engine/meta/Fwd.h"

namespace engine {

/// The 32 layers that cameras and ray casts select by a mask with one bit for each. A game may name the free ones.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUi = 5;
  static constexpr int kUiModel = 10;
  static constexpr int kEverything = -1;

  static constexpr bool InMask(int layer, int mask) { return ((static_cast<unsigned>(mask) >> layer) & 1U) != 0; }
  /// Gives `layer` back; throws unless it is one.
  static int Checked(int layer);

  /// -1 when no layer has that name. At first there are "Default", "Ignore Raycast", "UI" and "UIModel".
  static int NameToLayer(std::string_view name);
  static const std::string& LayerToName(int layer);
  static void SetName(int layer, std::string_view name);

  static void Describe(meta::Class<Layers>& c);
};

}  // namespace engine
