#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/events/Handlers.h"
#include "ui/window/WindowReporter.h"

namespace game {

/// An item that can be dragged onto a `UIDroper`. Its icon follows the pointer only on a canvas that has a camera.
class UIDrager : public engine::UiComponent,
                 public WindowReporter,
                 public engine::BeginDragHandler,
                 public engine::DragHandler,
                 public engine::EndDragHandler {
 public:
  /// Of the drag icon.
  float scale = 1;
  engine::Ref<engine::Image> sourceIcon;
  /// The floating copy of `sourceIcon`. It should be no ray-cast target, or it covers what it is dropped on.
  engine::Ref<engine::Image> dragIcon;
  bool hideSourceOnDragging = true;
  /// Whether the first frame hides the drag icon.
  bool IsHideDragIcon = false;
  /// Whether every step of a drag is reported.
  bool enableOnDragEvent = false;

  void Init(UIWindowBase* mod, int id);
  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  /// Reports a drop on the target 0, for the tutorial.
  void OnGuideDrag();
  /// Puts the drag icon where the source icon is.
  void ResetBySource() const;

  static void Describe(meta::Class<UIDrager, UiComponent>& c);

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  enum class Phase { Begin, End, Step };

  void PutIconsBack();

  engine::Ref<engine::RectTransform> _RectDragParent;
  engine::Ref<engine::RectTransform> _RectDrag;
  bool dragging_ = false;
};

}  // namespace game
