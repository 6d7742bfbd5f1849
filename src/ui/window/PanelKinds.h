#pragma once

/// The vocabulary of the window frame. Placing, ordering and closing panels by it is up to the scripts.
namespace game {

/// The layer nodes of the "GameUI" root, from back to front.
enum class PanelType { None, Hud, Home, PopUp, Fixed, Alert, Tips, Guide, Notify, Movie, Debug, Load, Error, Rolling };

/// The sort order at which each layer begins.
enum class PanelOrder {
  Default = 0,
  PopUp = 20,
  Fixed = 40,
  Alert = 50,
  Tips = 60,
  Guide = 80,
  Util = 90,
  Load = 100,
  Error = 120,
  Rolling = 140,
};

enum class PanelMode { DoNothing, HideOtherOnly, HideOtherAndNeedBack };
enum class PanelState { NONE, OPEN, HIDE, DESTROY };
enum class PanelCloseType { NONE, HIDE, DESTROY };
enum class PanelDisplayType { NONE, SCALE, FADE };

}  // namespace game
