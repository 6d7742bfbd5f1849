#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/scroll/PageStops.h"

namespace game {

/// Makes the scroll rect on its object rest only on whole pages.
class UICenterOnChild : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  /// The speed of the glide to a page, per second.
  float scrollSpeed = 8;
  /// Its active children are the pages. One that has been counted stays a page when it is hidden.
  engine::Ref<engine::Transform> UIGrid;

  void ToLeft() { GoTo(currentPage - 1); }
  void ToRight() { GoTo(currentPage + 1); }
  int GetCurrentPageIndex() const { return currentPage; }
  int GetTotalPages() const { return pageArray.count; }
  /// Looks for new pages, and goes to this one if it exists.
  void SetCurrentPageIndex(int index);

  void OnBeginDrag(engine::PointerEventData&) override { isDrag = true; }
  void OnEndDrag(engine::PointerEventData& event) override;

  static void Describe(meta::Class<UICenterOnChild, Component>& c);

 protected:
  void OnCreate() override { scrollRect = GetComponent<engine::ScrollRect>(); }
  void Start() override { InitPageArray(); }
  void Update() override;
  void OnDisable() override { isDrag = false; }

 private:
  void InitPageArray();
  void GoTo(int page);
  int axis() const { return scrollRect->horizontal ? 0 : 1; }

  engine::Ref<engine::ScrollRect> scrollRect;
  std::vector<engine::Ref<engine::SceneObject>> items;
  PageStops pageArray;
  int currentPage = 0;
  float targetPagePosition = 0;
  bool isDrag = false;
};

}  // namespace game
