#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animation.h"
#include "world/actors/LogicComponent.h"

namespace game {

/// Plays the clips of an actor's model, which is its child "Actor". A clip that the model lacks is passed over, one
/// that is playing starts again, and each keeps the speed it was last given.
class AnimaComponent : public LogicComponent {
 public:
  static constexpr std::string_view IDLE_ANIM = "idle";
  static constexpr std::string_view WALK_ANIM = "run";
  static constexpr std::string_view FIGHT_ANIM = "fight";
  static constexpr std::string_view FLY2_ANIM = "fly02";
  static constexpr std::string_view MUSE2_ANIM = "idle2_02";
  static constexpr std::string_view ATTACK1_ANIM = "attack01";
  static constexpr std::string_view SKILL1_ANIM = "skill01";
  static constexpr std::string_view SKILL2_ANIM = "skill11";
  static constexpr std::string_view MAGIC_ANIM = "magic";
  static constexpr std::string_view HURT_ANIM = "hit";
  static constexpr std::string_view MUSE1_ANIM = "idle2_01";
  static constexpr std::string_view MUSE3_ANIM = "idle2_03";
  static constexpr std::string_view FLY1_ANIM = "fly01";
  static constexpr std::string_view FLY3_ANIM = "fly03";
  static constexpr std::string_view SHOW_ANIM = "show";
  static constexpr std::string_view WIN_ANIM = "win";
  static constexpr std::string_view YUNYOU_ANIM = "yunyou";
  static constexpr std::string_view CHANGYOU_ANIM = "changyou";
  static constexpr std::string_view SHUAITOU_ANIM = "shuaitou";

  void OnUse() override;
  /// Finds the model, and gives the clips above their wrap modes and layers.
  void Born(ActorRoot& owner) override;

  /// `len` is the fade in seconds.
  void CrossFadeAnim(std::string_view anim, float len, engine::PlayMode mode, float speed);
  void CrossFade(std::string_view anim);
  void Play(std::string_view anim);
  void PlayAnim(std::string_view anim, engine::PlayMode mode, float speed);
  void PlayQueuedAnim(std::string_view anim);

  bool IsHasAnim(std::string_view anim);
  bool IsPlayAnim(std::string_view anim) const { return _animation && _animation->IsPlaying(anim); }
  void StopAnim() const;
  void SetAnimSpeed(float speed) const;

  void PlayIdle() { CrossFade(IDLE_ANIM); }
  void PlayWalk() { CrossFade(WALK_ANIM); }
  void PlayFight() { CrossFade(FIGHT_ANIM); }
  void PlayFly2() { CrossFade(FLY2_ANIM); }
  void PlayMuse2() { CrossFade(MUSE2_ANIM); }
  void PlayAttack() { CrossFade(ATTACK1_ANIM); }
  void PlaySkill1() { CrossFade(SKILL1_ANIM); }
  void PlaySkill2() { CrossFade(SKILL2_ANIM); }
  void PlayMagic() { CrossFade(MAGIC_ANIM); }
  void PlayHit() { CrossFade(HURT_ANIM); }
  void PlayMuse1() { CrossFade(MUSE1_ANIM); }
  void PlayMuse3() { CrossFade(MUSE3_ANIM); }
  void PlayFly1() { CrossFade(FLY1_ANIM); }
  void PlayFly3() { CrossFade(FLY3_ANIM); }
  void PlayShow() { CrossFade(SHOW_ANIM); }
  void PlayWin() { CrossFade(WIN_ANIM); }
  void PlayYunyou() { CrossFade(YUNYOU_ANIM); }
  void PlayChangyou() { CrossFade(CHANGYOU_ANIM); }
  void PlayShuaitou() { CrossFade(SHUAITOU_ANIM); }

 private:
  /// Null, with an error notice, when the actor has no model.
  Ref<SceneObject> FindModel() const;
  /// Looks for the clips again while it has none, and tells whether it has them now.
  bool _GetAnimation();
  void SetAnimation() const;
  /// The clip's state, stopped and ready to start; or null.
  engine::AnimationState* Rewind(std::string_view anim);

  Ref<engine::Animation> _animation;
  /// The clip last asked for.
  std::string _animName;
};

}  // namespace game
