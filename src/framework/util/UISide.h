#pragma once

namespace game {

/// A point of a rectangle, as scripts number them for `Util::AnchorTo`.
enum class UISide { Center = 1, Bottom, BottomLeft, BottomRight, Left, Right, Top, TopLeft, TopRight };

}  // namespace game
