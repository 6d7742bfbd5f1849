/*
 * Turns pointer events into reports to the window and runs two clocks of its own. A press stores
 * its start time, `Update` makes a long press of it once the threshold is reached, and the release
 * clears it. A click with an interval locks the button until the deadline in `_ClickEnableTime`,
 * which a routine waits for. Disabling stops the routine but keeps the deadline, so enabling can
 * take up the rest of the wait.
 */
#include "ui/widgets/UIButton.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/platform/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/widgets/ClickSound.h"

namespace game {
namespace {

struct SharedColor {
  engine::Color value = engine::Color::white();
};

// Rounded to whole milliseconds: 1.2346 seconds become 1235.
std::int64_t NowInMilliseconds() { return std::llround(engine::Time::realtimeSinceStartup() * 1000); }

}  // namespace

engine::Color& UIButton::BlackColor() { return engine::Service<SharedColor>().value; }

void UIButton::Start() {
  FindWindow(*this);
  if (FeedbackType <= 0) return;
  if (!bgImg) bgImg = FindBackground();
  if (!bgImg) {
    // With no background there is nothing to restore, and 0 makes `OnPointerUp` skip that step.
    FeedbackType = 0;
    return;
  }
  // Otherwise `_bgScale` keeps its initial value of one, whatever scale the image has now.
  if (!FixedOneScale) _bgScale = bgImg->transform().localScale();
  _bgColor = bgImg->color();
}

engine::Image* UIButton::FindBackground() const {
  if (const engine::SceneObject* child = gameObject().FindChild("bg")) {
    if (engine::Image* image = child->GetComponent<engine::Image>()) return image;
  }
  engine::Image* own = GetComponent<engine::Image>();
  // Reached also when the child "bg" exists but has no image. An own image without a sprite does
  // not count either.
  return own && own->sprite() && own->sprite()->name != "img_mask" ? own : nullptr;
}

bool UIButton::Reports() const {
  // Not `IsInteractable`: a click still counts when one of the `onClick` listeners has just hidden the button.
  return alive() && uiMod && interactable() && engine::CanvasGroup::AllowsInteraction(gameObject());
}

void UIButton::OnPointerDown(engine::PointerEventData& event) {
  Button::OnPointerDown(event);
  if (!Reports()) return;
  Report(UIEVENT::PRESS, paramID, Press::Down);
  pressTimeMask = NowInMilliseconds();
  // Remembered apart from `FeedbackType`, so that the release undoes the shrinking even if the
  // button no longer reports by then.
  shrunk_ = (FeedbackType == 2 || FeedbackType == 3) && bgImg;
  // Computed from the stored scale and not the current one, so repeated presses do not add up: a
  // rest scale of 2 gives 1.9 each time.
  if (shrunk_) bgImg->transform().setLocalScale(_bgScale * BigScale);
  _cachedEventData = event;
  if (ShowTouchEffect && uiMod) uiMod->PlayTouchEffect(event.position, UIWindowBase::kButtonTouch);
}

void UIButton::OnPointerUp(engine::PointerEventData& event) {
  Button::OnPointerUp(event);
  const bool reports = Reports();
  if (reports) Report(UIEVENT::PRESS, paramID, Press::Up);
  // The press ends even if the button was switched off meanwhile; its colour then is the script's business.
  pressTimeMask.reset();
  // Any positive type restores colour and scale here, even type 1, which never shrinks the
  // background.
  const bool restores = reports && FeedbackType > 0;
  if (restores && bgImg) bgImg->setColor(_bgColor);
  // The exchange stands first so that the flag is cleared in every case, also when `restores`
  // alone would decide.
  if ((std::exchange(shrunk_, false) || restores) && bgImg) bgImg->transform().setLocalScale(_bgScale);
}

void UIButton::Update() {
  // A press at 10000 with a threshold of 500 counts as long in the first frame at 10500 or later.
  // The reset below then limits it to one report a press.
  if (!pressTimeMask || NowInMilliseconds() - *pressTimeMask < pressThreshold) return;
  pressTimeMask.reset();
  Report(UIEVENT::PRESS, paramID, Press::Long);
}

void UIButton::OnPointerClick(engine::PointerEventData& event) {
  Button::OnPointerClick(event);
  // Asked only after the base class has handled the click, because a listener may have destroyed
  // the button by now.
  if (!Reports()) return;
  if (clickInterval != 0) {
    // Stored before the routine starts, since `ResumeInterval` works from this deadline. A
    // negative interval lies in the past already and ends at once.
    _ClickEnableTime = NowInMilliseconds() + clickInterval;
    setInteractable(false);
    // A listener may have hidden the button, and then `OnEnable` starts the wait from the stored
    // deadline.
    if (isActiveAndEnabled()) ResumeInterval();
  }
  Report(UIEVENT::CLICK, paramID, *this, paramID2);
  PlayClickSound(audioID);
}

void UIButton::OnGuideClick() {
  // Looked up here so that a guided click does not depend on `Start` having run.
  FindWindow(*this);
  Report(UIEVENT::CLICK, paramID, *this);
}

void UIButton::OnEnable() {
  Button::OnEnable();
  if (_ClickEnableTime) ResumeInterval();
}

void UIButton::OnDisable() {
  Button::OnDisable();
  // `_ClickEnableTime` stays set: it tells `OnEnable` that an interval is still open.
  StopRoutine(_ClickInterval);
}

// Needs `_ClickEnableTime` to be set. A click at 1000 with an interval of 3000 sets the deadline
// 4000: enabled again at 2500, the button waits another 1.5 seconds, and at 4500 it is released at
// once.
void UIButton::ResumeInterval() {
  // Ends an earlier wait first, so that no two routines run for one deadline.
  StopRoutine(_ClickInterval);
  const std::int64_t left = *_ClickEnableTime - NowInMilliseconds();
  if (left < 0) return EndInterval();
  _ClickInterval = StartRoutine(WaitOutInterval(static_cast<double>(left) / 1000));
}

engine::Routine UIButton::WaitOutInterval(double seconds) {
  co_await engine::Seconds{seconds};
  EndInterval();
}

void UIButton::EndInterval() {
  _ClickEnableTime.reset();
  setInteractable(true);
}

engine::PointerEventData& UIButton::GetCachedEventData() {
  // Made on the first request and then kept, so callers can rely on getting an event.
  if (!_cachedEventData) _cachedEventData = engine::Make<engine::PointerEventData>();
  return *_cachedEventData;
}

void UIButton::ResetUiMod() {
  // Cleared first, so that the old window is not kept when there is none above the new parent.
  uiMod = nullptr;
  FindWindow(*this);
}

void UIButton::Describe(meta::Class<UIButton, Button>& c) {
  c.Publish("Game.UI");
  DescribeReporting(c);
  c.StaticField<&UIButton::BlackColor>("BlackColor");
  c.Field<&UIButton::paramID>("paramID", Saved | Script);
  c.Field<&UIButton::paramID2>("paramID2", Saved | Script);
  c.Field<&UIButton::clickInterval>("clickInterval", Saved | Script);
  c.Field<&UIButton::audioID>("audioID", Saved | Script);
  c.Field<&UIButton::pressThreshold>("pressThreshold", Saved | Script);
  c.Field<&UIButton::bgImg>("bgImg", Saved | Script);
  c.Field<&UIButton::FeedbackType>("FeedbackType", Saved | Script);
  c.Field<&UIButton::FixedOneScale>("FixedOneScale", Saved | Script);
  c.Field<&UIButton::ShowTouchEffect>("ShowTouchEffect", Saved | Script);
  c.Method<&UIButton::OnPointerDown>("OnPointerDown");
  c.Method<&UIButton::OnPointerUp>("OnPointerUp");
  c.Method<&UIButton::OnPointerClick>("OnPointerClick");
  c.Method<&UIButton::OnGuideClick>("OnGuideClick");
  c.Method<&UIButton::GetCachedEventData>("GetCachedEventData");
  c.Method<&UIButton::SetControlId>("SetControlId");
  c.Method<&UIButton::ResetUiMod>("ResetUiMod");
}

}  // namespace game
