#pragma once

#include "engine/meta/Event.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawQueue.h"

namespace engine {

/// The frame's drawing: each camera in depth order, then the overlay. Without a GL context it does nothing.
class Rendering {
 public:
  /// Joins the engine's frames. Whatever is drawn sees to that; call it to have the screen cleared before there is any.
  static void Start();

  /// Raised for each camera and last for the overlay (whose queue has no camera), for whatever draws without being a
  /// renderer. Listeners check the camera's culling mask themselves (`Camera::Sees`).
  static Event<DrawQueue&>& onSubmit();

  /// The draw calls of the last frame.
  static int drawCalls();
  /// The screen as it was last drawn, until the window presents it. Throws without a GL context.
  static Bitmap ReadScreen();

  static void Describe(meta::Class<Rendering>& c);
};

}  // namespace engine
