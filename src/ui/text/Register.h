#pragma once

namespace game {

/// Registers the texts, their effects and their inline tags. A part of `RegisterUi`.
void RegisterText();

}  // namespace game
