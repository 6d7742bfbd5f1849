#pragma once

#include <string_view>

namespace game {

/// Publishes the name of a callback type inside the table `owner`, such as "Game.UI.UIProgress". A callback is a Lua
/// function as it is, so the type's `New(fn)` gives `fn` back. Call it from the owner's description.
void PublishCallbackType(std::string_view owner, std::string_view name);

}  // namespace game
