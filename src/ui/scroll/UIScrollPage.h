#pragma once

#include <functional>
#include <vector>

#include "ui/scroll/PageStops.h"
#include "ui/scroll/UIScrollRect.h"

namespace game {

/// Turns the `UIScrollRect` on its object into a horizontal carousel, and reports each page that is chosen.
/// Without pages, nothing is chosen.
class UIScrollPage : public engine::Component,
                     public WindowReporter,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler {
 public:
  /// The speed of the glide to a page, per second.
  float smooting = 5;
  /// Items on a page. Only full pages count.
  int pageCount = 1;
  /// The seconds between two automatic turns.
  float autoInterval = 5;
  std::vector<engine::Ref<engine::SceneObject>> listItem;

  std::function<void(int page)> OnPageChanged;
  std::function<void(int items)> OnCountChanged;

  /// Adds an item and tells nobody.
  void AddPage(engine::SceneObject& obj);
  /// Adds an item, announces the count and goes to the first page.
  void AppendPage(engine::SceneObject& obj);
  /// Destroys an item, announces the count and goes to the first page.
  void DelPage(engine::SceneObject& obj);
  void ClearPage();
  void PageCountChanged() const;

  /// Chooses the page nearest to `index`.
  void Go(int index) { Set(engine::Clamp(index, 0, listPageValue.count - 1)); }
  void Pre() { Go(nowindex - 1); }
  void Next() { Go(nowindex + 1); }
  /// Chooses a page, if it exists.
  void Set(int index);

  /// Turns the pages round and round until `Stop`, a drag or being disabled.
  void Play();
  void Stop();
  void OnAuto();

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;

  static void Describe(meta::Class<UIScrollPage, Component>& c);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Start() override { FindWindow(*this); }
  void Update() override;
  void OnDisable() override;

 private:
  void CountPages();
  void JumpTo(float position) const;

  engine::Ref<UIScrollRect> srect;
  PageStops listPageValue;
  float targetPos = 0;
  int nowindex = 0;
  bool isDrag = false;
  bool isplay = false;
  engine::RoutineHandle turning_;
};

}  // namespace game
