/*
 * Shows and hides one box with two tweens of 0.15 seconds, a scale on the box and a fade on its
 * back. Both directions go through `AnimateTo`, which stops the running tweens first so that two
 * animations never compete. The object stays active until the scale back down completes.
 */
#include "launch/screens/PopBox.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "launch/screens/ScreenParts.h"

namespace game {
namespace {

using engine::Image;

constexpr float kHiddenScale = 0.8F;
constexpr float kHiddenAlpha = 0.5F;

Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace

void PopBox::Attach(SceneObject* box) {
  box_ = box;
  ReallyHide();
}

bool PopBox::shown() const { return box_ && box_->activeSelf(); }

void PopBox::SetText(std::string_view text) const { screen::SetText(screen::Find<engine::Text>(box_, "Text"), text); }

bool PopBox::Show() {
  if (!box_ || shown()) return false;
  // Set before activation, so the box first appears at scale 0.8 and not at whatever an earlier
  // animation left.
  box_->transform().setLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
  if (Image* back = screen::Find<Image>(box_, "Back")) back->setColor(WithAlpha(back->color(), kHiddenAlpha));
  AnimateTo(1, 1);
  box_->SetActive(true);
  return true;
}

void PopBox::ShowAtOnce() {
  Show();
  StopAnimation(true);
}

void PopBox::Hide() {
  if (shown()) AnimateTo(kHiddenScale, kHiddenAlpha).OnComplete([box = box_] { screen::SetActive(box, false); });
}

void PopBox::ReallyHide() {
  StopAnimation();
  screen::SetActive(box_, false);
}

engine::Tween& PopBox::AnimateTo(float scale, float backAlpha) {
  namespace tweens = engine::tweens;
  StopAnimation();
  // Unscaled, since a restart may find the game's time stopped.
  if (Image* back = screen::Find<Image>(box_, "Back")) {
    const Color end = WithAlpha(back->color(), backAlpha);
    fading_ = tweens::Property<&Image::color, &Image::setColor>(*back, end, EffectScaleTime).SetUnscaledTime(true);
  }
  scaling_ = tweens::Scale(box_->transform(), {scale, scale, scale}, EffectScaleTime).SetUnscaledTime(true);
  // The scale tween is the one returned because it exists even when the box has no "Back" to fade.
  return *scaling_;
}

void PopBox::StopAnimation(bool complete) {
  if (scaling_) scaling_->Kill(complete);
  if (fading_) fading_->Kill(complete);
}

}  // namespace game
