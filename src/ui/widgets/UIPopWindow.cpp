/*
 * Shows short-lived notices that stack upwards, using objects from a pool. `objPool` holds the
 * reusable objects, with the first as the pattern for copies, and `_Queue` lists the notices on
 * show, oldest first. `Pop` takes a free object, resets it, moves the others up and starts a
 * routine. After `lifeTime` that routine plays the tweens on the content, and the end of a tween
 * leads to `OnShrunk`, which removes the notice from the queue and hides it.
 */
#include "ui/widgets/UIPopWindow.h"

#include "engine/base/Log.h"
#include "engine/platform/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tween/UITweens.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;

/// The first child of its first child, or null when it has lost that shape.
Transform* ContentOf(const Transform& notice) {
  if (notice.childCount() == 0) return nullptr;
  const Transform& holder = notice.GetChild(0);
  return holder.childCount() > 0 ? &holder.GetChild(0) : nullptr;
}

}  // namespace

Ref<Transform> UIPopWindow::Pop() {
  // Must come first: lost notices would take up places in the count below, and the later steps use
  // each entry's notice and content without a check.
  ForgetLostNotices();
  if (objPool.empty() || !objPool.front()) return nullptr;
  // The pool's size is the limit. With 3 entries and 3 notices on show, the caller gets null, and
  // the oldest is sent off early to make room for a later call.
  if (_Queue.size() >= objPool.size()) {
    HurryOldest();
    return nullptr;
  }

  SceneObject* taken = TakeNotice();
  if (!taken) {
    engine::Log::Error("The notices of \"{}\" need a child that holds their content", name());
    return nullptr;
  }
  Transform& notice = taken->transform();
  // Not null here, because `TakeNotice` returns only objects that have their content.
  Transform& content = *ContentOf(notice);
  notice.gameObject().SetActive(true);
  // Undoes what the last use left behind: the position of the slide, the scale and the alpha.
  notice.setLocalPosition({});
  notice.setLocalScale(engine::Vector3::one());
  if (const auto group = notice.GetComponent<engine::CanvasGroup>()) group->setAlpha(1);
  if (const auto popIn = notice.GetChild(0).GetComponent<UITween>()) popIn->Play(true);

  const auto tweens = content.gameObject().GetComponents<UITween>();
  for (const Ref<UITween>& tween : tweens) {
    tween->ToInit();
    // Holds references and not plain pointers, as the window or the notice may be destroyed before
    // the tween ends. With several tweens, the first to finish takes the notice away.
    tween->onFinish = [self = Ref<UIPopWindow>(this), shown = Ref<Transform>(notice)](SceneObject&, int) {
      if (self) self->OnShrunk(shown);
    };
  }
  // Runs before the new notice joins the queue, so that only the older ones move.
  SlideUp();
  _Queue.push_back({notice, content, StartRoutine(ShrinkLater(tweens))});
  return content;
}

void UIPopWindow::ForgetLostNotices() {
  // A notice whose content has been destroyed has lost the tweens that would take it away.
  std::vector<Ref<Transform>> lost;
  std::erase_if(_Queue, [&lost](const Shown& shown) {
    if (shown.notice && !shown.content) lost.push_back(shown.notice);
    return !shown.notice || !shown.content;
  });
  // Hidden only after the queue is settled, since the hooks of an object may reach back into it.
  for (Transform* notice : lost) {
    if (notice) notice->gameObject().SetActive(false);
  }
}

// Needs a queue that is not empty and whose contents are alive, which `Pop` has made sure of.
void UIPopWindow::HurryOldest() {
  const Shown oldest = _Queue.front();
  const Ref<UITween> tween = oldest.content->GetComponent<UITween>();
  // A tween that is playing is already taking the notice away.
  if (!tween || tween->IsPlaying()) return;
  // Otherwise the routine would play the tweens a second time.
  StopRoutine(oldest.shrinking);
  tween->Play(true);
}

SceneObject* UIPopWindow::TakeNotice() {
  SceneObject& first = *objPool.front();
  for (Ref<SceneObject>& entry : objPool) {
    const bool made = !entry;
    // An empty slot is filled with a copy beside the first entry, so a pool can start with one
    // object and several empty slots.
    if (made) entry = SceneObject::Instantiate(first, first.transform().parent());
    // A fresh copy is taken even if active, as it inherits that state from the first entry; older
    // entries are free only when inactive.
    if ((made || !entry->activeSelf()) && ContentOf(entry->transform())) return entry;
  }
  // With no free entry left, the first serves even while active, provided it still has its
  // content.
  return ContentOf(first.transform()) ? &first : nullptr;
}

void UIPopWindow::SlideUp() {
  for (int i = 0; i < currCount(); ++i) {
    const auto slide = _Queue[i].notice->GetComponent<UITweenLocalPosition>();
    if (!slide) continue;
    // Starts from the present position, so a slide interrupted by another `Pop` goes on without a
    // jump.
    slide->from = slide->transform().localPosition();
    // With two notices on show and a space of 50, the oldest goes to 100 and the next to 50, which
    // leaves 0 to the new one.
    slide->to = {0, space * static_cast<float>(currCount() - i), 0};
    slide->ToInit();
    slide->Play(true);
  }
}

// Takes the list by value, because the routine goes on after the vector in `Pop` is gone.
engine::Routine UIPopWindow::ShrinkLater(std::vector<Ref<UITween>> tweens) const {
  co_await engine::Seconds{lifeTime};
  for (UITween* tween : tweens) {
    if (tween) tween->Play(true);
  }
}

void UIPopWindow::OnShrunk(Transform* notice) {
  std::erase_if(_Queue, [notice](const Shown& shown) { return shown.notice.get() == notice; });
  if (notice) notice->gameObject().SetActive(false);
  // Reported last, so a window that answers with another `Pop` finds the place free.
  Report(UIEVENT::PUSHEVENT, 0);
}

void UIPopWindow::OnDisable() {
  // A routine that went on would shrink the notice in its next use.
  StopAllRoutines();
  _Queue.clear();
  // Inactive is what `TakeNotice` takes for free, so after this the whole pool can be used again.
  for (SceneObject* notice : objPool) {
    if (notice) notice->SetActive(false);
  }
}

void UIPopWindow::Describe(meta::Class<UIPopWindow, Component>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.Field<&UIPopWindow::lifeTime, &engine::Time::CheckedDelay>("lifeTime", Saved | Script);
  c.Field<&UIPopWindow::space>("space", Saved | Script);
  c.Field<&UIPopWindow::objPool>("objPool", Saved);
  c.Property<&UIPopWindow::currCount>("currCount");
  c.Method<&UIPopWindow::Pop>("Pop");
}

}  // namespace game
