#pragma once

#include <vector>

#include "ui/window/WindowReporter.h"

namespace game {

class UITween;

/// A stack of short notices that pop in, push the older ones up, and shrink away. Each shrink reports `PUSHEVENT`.
///
/// A notice has a canvas group and a `UITweenLocalPosition`. Its first child has the tween that pops it in, and that
/// one's first child is the content, with the tweens that take it away.
class UIPopWindow : public engine::Component, public WindowReporter {
 public:
  /// Seconds before a notice shrinks: none below 0, and NaN is an error, as for every delay.
  float lifeTime = 2;
  /// From one notice to the next.
  float space = 35;
  /// As many notices as may show at once. Null entries are filled with copies of the first.
  std::vector<engine::Ref<engine::SceneObject>> objPool;

  int currCount() const { return static_cast<int>(_Queue.size()); }

  /// Shows a notice and gives its content to fill. When all are in use it gives null, and the oldest shrinks early.
  engine::Ref<engine::Transform> Pop();

  void OnDisable() override;

  static void Describe(meta::Class<UIPopWindow, Component>& c);

 private:
  struct Shown {
    engine::Ref<engine::Transform> notice;
    /// Where it was handed out; a script may move it elsewhere.
    engine::Ref<engine::Transform> content;
    engine::RoutineHandle shrinking;
  };

  void ForgetLostNotices();
  void HurryOldest();
  /// Null when no entry has the shape of a notice.
  engine::SceneObject* TakeNotice();
  void SlideUp();
  engine::Routine ShrinkLater(std::vector<engine::Ref<UITween>> tweens) const;
  void OnShrunk(engine::Transform* notice);

  /// The oldest first.
  std::vector<Shown> _Queue;
};

}  // namespace game
