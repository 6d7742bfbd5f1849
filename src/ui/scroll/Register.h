#pragma once

namespace game {

/// Registers the scrollers, the pages and the recycling list view. A part of `RegisterUi`.
void RegisterScrollers();

}  // namespace game
