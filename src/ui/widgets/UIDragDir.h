#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/events/Handlers.h"
#include "ui/window/WindowReporter.h"

namespace game {

enum class E_DragDir { None = 0, Right = 1, Left = 2, Down = 3, Up = 4 };

/// Reports which way each step of a drag went. Any sideways movement outweighs the vertical one.
class UIDragDir : public engine::UiComponent,
                  public WindowReporter,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& event) override { _startTouchPos = event.position; }
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData&) override {}

  static void Describe(meta::Class<UIDragDir, UiComponent>& c);

 protected:
  void Start() override { FindWindow(*this); }

 private:
  engine::Vector2 _startTouchPos;
};

}  // namespace game
