#pragma once

namespace game {

/// Something that `TickTools` ticks. Its destruction detaches it.
class ITickable {
 public:
  virtual ~ITickable();
  virtual void Tick(float deltaTime) = 0;
  virtual void Dispose() {}
};

/// The objects that the frame driver ticks once a frame, in the order they were attached. Main thread only.
/// One that is attached during the tick waits for the next frame; one that is detached is not ticked again.
class TickTools {
 public:
  /// Attached twice, it is ticked twice.
  static void AttachTick(ITickable* tickable);
  static void DetachTick(ITickable* tickable);

  static void Tick(float deltaTime);

  /// Whether more than `timeout` seconds of real time have passed since this frame's tick began.
  static bool IsTimeout(float timeout);
};

}  // namespace game
