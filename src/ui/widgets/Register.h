#pragma once

namespace game {

/// Registers the widgets that answer to a pointer, and fills the drop slot of `Util`. A part of `RegisterUi`.
void RegisterPointerWidgets();

}  // namespace game
