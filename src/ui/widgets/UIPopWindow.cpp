#include "ui/widgets/UIPopWindow.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UITweens.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

Transform& ContentOf(const Transform& notice) { return notice.GetChild(0).GetChild(0); }

}  // namespace

Ref<Transform> UIPopWindow::Pop() {
  std::erase_if(_Queue, [](const Shown& shown) { return !shown.notice; });
  if (objPool.empty() || !objPool.front()) return nullptr;
  if (_Queue.size() >= objPool.size()) {
    HurryOldest();
    return nullptr;
  }

  Transform& notice = TakeNotice().transform();
  Transform& content = ContentOf(notice);
  notice.gameObject().SetActive(true);
  notice.setLocalPosition({});
  notice.setLocalScale(engine::Vector3::one());
  if (const auto group = notice.GetComponent<engine::CanvasGroup>()) group->setAlpha(1);
  if (const auto popIn = notice.GetChild(0).GetComponent<UITween>()) popIn->Play(true);

  const auto tweens = content.gameObject().GetComponents<UITween>();
  for (const Ref<UITween>& tween : tweens) {
    tween->ToInit();
    tween->onFinish = [self = Ref<UIPopWindow>(this), shown = Ref<Transform>(notice)](SceneObject&, int) {
      if (self) self->OnShrunk(shown);
    };
  }
  SlideUp();
  _Queue.push_back({notice, StartRoutine(ShrinkLater(tweens))});
  return content;
}

void UIPopWindow::HurryOldest() {
  const Shown oldest = _Queue.front();
  const Ref<UITween> tween = ContentOf(*oldest.notice).GetComponent<UITween>();
  if (!tween || tween->IsPlaying()) return;
  StopRoutine(oldest.shrinking);
  tween->Play(true);
}

SceneObject& UIPopWindow::TakeNotice() {
  SceneObject& first = *objPool.front();
  for (Ref<SceneObject>& entry : objPool) {
    if (!entry) return *(entry = SceneObject::Instantiate(first, first.transform().parent()));
    if (!entry->activeSelf()) return *entry;
  }
  return first;
}

void UIPopWindow::SlideUp() {
  for (int i = 0; i < currCount(); ++i) {
    const auto slide = _Queue[i].notice->GetComponent<UITweenLocalPosition>();
    if (!slide) continue;
    slide->from = slide->transform().localPosition();
    slide->to = {0, space * static_cast<float>(currCount() - i), 0};
    slide->ToInit();
    slide->Play(true);
  }
}

engine::Routine UIPopWindow::ShrinkLater(std::vector<Ref<UITween>> tweens) const {
  co_await engine::Seconds{lifeTime};
  for (UITween* tween : tweens) {
    if (tween) tween->Play(true);
  }
}

void UIPopWindow::OnShrunk(Transform* notice) {
  std::erase_if(_Queue, [notice](const Shown& shown) { return shown.notice.get() == notice; });
  if (notice) notice->gameObject().SetActive(false);
  Report(UIEVENT::PUSHEVENT, 0);
}

void UIPopWindow::OnDisable() {
  // A routine that went on would shrink the notice in its next use.
  StopAllRoutines();
  _Queue.clear();
  for (SceneObject* notice : objPool) {
    if (notice) notice->SetActive(false);
  }
}

void UIPopWindow::Describe(meta::Class<UIPopWindow, Component>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Field<&UIPopWindow::lifeTime>("lifeTime", Saved | Script);
  c.Field<&UIPopWindow::space>("space", Saved | Script);
  c.Field<&UIPopWindow::objPool>("objPool", Saved);
  c.Property<&UIPopWindow::currCount>("currCount");
  c.Method<&UIPopWindow::Pop>("Pop");
}

}  // namespace game
