/*
 * Moves a floating icon along with the pointer and hands the item's `controlID` to the `UIDroper`
 * under it at the end. `dragging_` spans the time from the begin event until the icons are put
 * back, which happens at the end of the drag or when the object is disabled. The window hears of
 * the begin and the end, and of the steps only if asked for.
 */
#include "ui/widgets/UIDrager.h"

#include "engine/render/Camera.h"
#include "ui/widgets/UIDroper.h"

namespace game {

void UIDrager::Start() {
  FindWindow(*this);
  if (!dragIcon) return;
  _RectDrag = dragIcon->rectTransform();
  if (const engine::SceneObject* parent = dragIcon->gameObject().parent()) {
    // The parent is kept because the icon's anchored position is set from a point in the parent's
    // space.
    _RectDragParent = engine::RectTransform::Of(*parent);
  }
  if (IsHideDragIcon) dragIcon->gameObject().SetActive(false);
}

void UIDrager::Init(UIWindowBase* mod, int id) {
  uiMod = mod;
  controlID = id;
}

void UIDrager::OnBeginDrag(engine::PointerEventData&) {
  // Set before the report, so that a window which disables this object in its handler finds a drag
  // to cancel.
  dragging_ = true;
  if (sourceIcon && dragIcon) {
    // Sprite, size and scale are taken over at every begin, since the source may show another item
    // by now.
    dragIcon->setSprite(sourceIcon->sprite());
    dragIcon->SetNativeSize();
    dragIcon->transform().setLocalScale({scale, scale, scale});
    if (hideSourceOnDragging) sourceIcon->setEnabled(false);
  }
  Report(UIEVENT::UIDRAG, Phase::Begin);
  // If the handler of the report has disabled the object, `OnDisable` has cleared `dragging_`, and
  // the icon must not appear after that.
  if (dragging_ && dragIcon) dragIcon->gameObject().SetActive(true);
}

void UIDrager::OnDrag(engine::PointerEventData& event) {
  // Without a camera the step is dropped entirely: no movement and no report.
  if (!event.pressCamera) return;
  if (dragIcon && _RectDrag && _RectDragParent) {
    const auto point = _RectDragParent->ScreenPointToLocal(event.position, event.pressCamera);
    // When the screen point has no counterpart in the parent's plane, the icon stays where it was.
    if (point) _RectDrag->setAnchoredPosition(*point);
  }
  if (enableOnDragEvent) Report(UIEVENT::UIDRAG, Phase::Step, event.position);
}

void UIDrager::OnEndDrag(engine::PointerEventData& event) {
  // The window learns of the end first, then the icons go back, and the drop follows last, so its
  // handler sees the source icon restored.
  Report(UIEVENT::UIDRAG, Phase::End);
  PutIconsBack();
  if (event.hitObject) UIDroper::DropOn(*event.hitObject, controlID);
}

void UIDrager::OnDisable() {
  // The end of the drag will not reach it any more.
  if (dragging_) PutIconsBack();
}

void UIDrager::PutIconsBack() {
  dragging_ = false;
  // Touches the source only if dragging was set to hide it, so an icon disabled by other code
  // stays as it is.
  if (sourceIcon && hideSourceOnDragging) sourceIcon->setEnabled(true);
  if (dragIcon) dragIcon->gameObject().SetActive(false);
}

void UIDrager::OnGuideDrag() {
  FindWindow(*this);
  // Sends the event that `UIDroper` reports for a real drop, with 0 in place of the target's id.
  Send({UIEVENT::UIDROP, 0, controlID});
}

void UIDrager::ResetBySource() const {
  // Uses world positions, so the two icons may have different parents.
  if (sourceIcon && dragIcon) dragIcon->transform().setPosition(sourceIcon->transform().position());
}

void UIDrager::Describe(meta::Class<UIDrager, UiComponent>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Field<&UIDrager::scale>("scale", Saved | Script);
  c.Field<&UIDrager::sourceIcon>("sourceIcon", Saved | Script);
  c.Field<&UIDrager::dragIcon>("dragIcon", Saved | Script);
  c.Field<&UIDrager::hideSourceOnDragging>("hideSourceOnDragging", Saved | Script);
  c.Field<&UIDrager::IsHideDragIcon>("IsHideDragIcon", Saved | Script);
  c.Field<&UIDrager::enableOnDragEvent>("enableOnDragEvent", Saved | Script);
  c.Method<&UIDrager::Init>("Init");
  c.Method<&UIDrager::OnBeginDrag>("OnBeginDrag");
  c.Method<&UIDrager::OnDrag>("OnDrag");
  c.Method<&UIDrager::OnEndDrag>("OnEndDrag");
  c.Method<&UIDrager::OnGuideDrag>("OnGuideDrag");
  c.Method<&UIDrager::ResetBySource>("ResetBySource");
}

}  // namespace game
