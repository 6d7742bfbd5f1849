/*
 * Finds the clips of an actor's model, sets how they loop and cover each other, and plays them on
 * request. The play requests all go through `Rewind`, which looks up the clips if need be, notes
 * the name and stops that clip if it is running; a null state from it ends the request. `Born`
 * prepares the clips once.
 */
#include "world/actors/AnimaComponent.h"

#include "core/log/DebugLog.h"
#include "engine/scene/SceneObject.h"
#include "world/actors/ActorRoot.h"

namespace game {

using engine::AnimationState;
using engine::PlayMode;
using engine::WrapMode;

namespace {

/// A clip of a higher layer covers those below it until it ends.
struct ClipKind {
  WrapMode wrap;
  int layer;
};

// With these layers `hit`, on 2, covers a looping `run`, on 1, and `win`, on 4, covers both.
constexpr ClipKind kStance{WrapMode::Loop, 1};
constexpr ClipKind kDeed{WrapMode::Once, 2};
constexpr ClipKind kDisplay{WrapMode::Once, 4};

}  // namespace

// A component from the pool may have served another actor. If `_animation` stayed set,
// `_GetAnimation` would take that actor's clips for its own.
void AnimaComponent::OnUse() {
  LogicComponent::OnUse();
  _animation = nullptr;
  _animName.clear();
}

// When the model is missing, the notice may already have led scripts to release `owner`, so
// nothing touches it after the null answer.
void AnimaComponent::Born(ActorRoot& owner) {
  LogicComponent::Born(owner);
  SceneObject* model = FindModel();
  if (model == nullptr) return;
  owner.SetActorMesh(model);
  owner.RecordOriginalActorMesh();
  _animation = owner.ActorMeshAnimation();
  SetAnimation();
}

// After the notice only the local `model` is used, since this component may be back in its pool. A
// component without a root object gets null and raises no notice.
Ref<SceneObject> AnimaComponent::FindModel() const {
  const SceneObject* root = gameObject();
  if (root == nullptr) return nullptr;
  const Ref<SceneObject> model = root->FindChild("Actor");
  if (!model) DebugLog::PopError("{0} Actor挂点找不到", root->name);
  return model;
}

bool AnimaComponent::_GetAnimation() {
  if (_animation) return true;
  const SceneObject* model = FindModel();
  if (model == nullptr) return false;
  _animation = model->GetComponent<engine::Animation>();
  return static_cast<bool>(_animation);
}

// Clips that the model lacks are skipped, so one list serves every model.
void AnimaComponent::SetAnimation() const {
  if (!_animation) return;
  const auto configure = [this](ClipKind kind, std::initializer_list<std::string_view> clips) {
    for (const std::string_view clip : clips) {
      AnimationState* state = _animation->GetState(clip);
      if (state == nullptr) continue;
      state->wrapMode = kind.wrap;
      state->layer = kind.layer;
    }
  };
  configure(kStance, {IDLE_ANIM, WALK_ANIM, FIGHT_ANIM, FLY2_ANIM, MUSE2_ANIM, YUNYOU_ANIM});
  configure(kDeed, {ATTACK1_ANIM, SKILL1_ANIM, SKILL2_ANIM, MAGIC_ANIM, HURT_ANIM, MUSE1_ANIM, MUSE3_ANIM,
                    CHANGYOU_ANIM, SHUAITOU_ANIM});
  configure(kDisplay, {FLY1_ANIM, FLY3_ANIM, SHOW_ANIM, WIN_ANIM});

  // Idle steps in only for a model that is to play by itself but names no clip; a default clip of
  // its own is kept.
  if (_animation->playAutomatically && _animation->defaultClip.empty() && _animation->GetState(IDLE_ANIM)) {
    _animation->defaultClip = IDLE_ANIM;
  }
}

// Only this clip is stopped, so that a repeated `hit` starts over while clips of other names run
// on. The name is noted even if the model has no such clip.
AnimationState* AnimaComponent::Rewind(std::string_view anim) {
  if (!_GetAnimation()) return nullptr;
  _animName = anim;
  if (_animation->IsPlaying(anim)) _animation->Stop(anim);
  return _animation->GetState(anim);
}

void AnimaComponent::CrossFadeAnim(std::string_view anim, float len, PlayMode mode, float speed) {
  AnimationState* state = Rewind(anim);
  if (state == nullptr) return;
  state->setSpeed(speed);
  _animation->CrossFade(anim, len, mode);
}

// Leaves the speed alone: after `PlayAnim` has given `run` a speed of 2, `PlayWalk` still runs it
// at 2.
void AnimaComponent::CrossFade(std::string_view anim) {
  if (Rewind(anim)) _animation->CrossFade(anim);
}

void AnimaComponent::Play(std::string_view anim) {
  if (Rewind(anim)) _animation->Play(anim);
}

void AnimaComponent::PlayAnim(std::string_view anim, PlayMode mode, float speed) {
  AnimationState* state = Rewind(anim);
  if (state == nullptr) return;
  state->setSpeed(speed);
  _animation->Play(anim, mode);
}

void AnimaComponent::PlayQueuedAnim(std::string_view anim) {
  if (Rewind(anim)) _animation->PlayQueued(anim);
}

// May search for the model, and so may raise its notice; `StopAnim` and `SetAnimSpeed` work only
// with clips already found.
bool AnimaComponent::IsHasAnim(std::string_view anim) { return _GetAnimation() && _animation->GetState(anim); }

void AnimaComponent::StopAnim() const {
  if (_animation) _animation->Stop();
}

// Reaches the clips that are not playing too, so one started later by `Play` or `CrossFade` has
// this speed as well.
void AnimaComponent::SetAnimSpeed(float speed) const {
  if (!_animation) return;
  for (AnimationState* state : _animation->states()) state->setSpeed(speed);
}

}  // namespace game
