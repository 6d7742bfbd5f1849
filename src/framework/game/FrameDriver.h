#pragma once

/// What the start components' frame drivers have in common.
namespace game {

/// 30 frames a second, loading with high priority, running in the background, and a screen that never sleeps.
void ApplyFrameSettings();

/// Stores the frame clock in `OS`, then runs the tick list and the main thread's queue.
void TickFrameServices();

}  // namespace game
