#pragma once

namespace game {

/// Registers the user interface and the layers below it.
void RegisterUi();

}  // namespace game
