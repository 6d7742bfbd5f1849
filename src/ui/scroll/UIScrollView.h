#pragma once

#include "ui/scroll/UIScrollBase.h"

namespace game {

/// Scrolls along a line: the value is a distance. The content's own layout must space the children.
class UIScrollView : public UIScrollBase {
 public:
  /// The distance between two children; read at creation.
  float valuePerChild = 0;

  // These two wait for the end of the frame, when the layout has been made.
  void ResetChildren() override { StartRoutine(ResetAfterLayout()); }
  void TurnTo(int childIndex) override { StartRoutine(TurnAfterLayout(childIndex)); }
  void TurnToNow(int childIndex) { UIScrollBase::TurnTo(childIndex); }

  static void Describe(meta::Class<UIScrollView, UIScrollBase>& c);

 protected:
  void OnCreate() override { _ValuePerChild = valuePerChild; }

  Limits Arrange(int childCount) override { return {ValueOf(childCount - 1), 0}; }
  void PlaceContent() override;
  float GetChildOffset(const engine::Transform& child) const override;

 private:
  engine::Routine ResetAfterLayout();
  engine::Routine TurnAfterLayout(int childIndex);

  /// The content's position at the value 0.
  float _OriginalValue = 0;
};

}  // namespace game
