#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/meta/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

/// How the cycles of a tween follow each other.
enum class LoopType {
  Restart,      ///< Each starts over.
  Yoyo,         ///< Every second one runs backwards.
  Incremental,  ///< Each goes on from where the last one ended.
};

// In native code the functions of Tweens.h make one; keep it in a `Ref<Tween>`:
//
//     tween_ = tweens::Scale(transform(), {2, 2, 2}, 0.5F).SetEase(Ease::OutBack).OnComplete([] { ... });
/// Something that changes over time. It plays as soon as it is made, and then runs by itself after the frame's
/// updates; the engine holds it until it ends. A tween whose target is destroyed ends without a callback. Once it has
/// ended, none of its operations does anything.
class Tween : public Object {
 public:
  Tween& SetEase(Ease ease);
  /// The number of cycles: 0 counts as 1, and a negative number is endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds to wait before the first cycle: none below 0, and NaN is an error, as for every delay.
  Tween& SetDelay(float seconds);
  /// Any number of tweens may share an id.
  Tween& SetId(int id);
  /// Makes it ignore the time scale.
  Tween& SetUnscaledTime(bool unscaled);
  /// Makes it end with `target` too, which its callbacks may therefore capture.
  Tween& SetTarget(Object& target);
  /// Called after each step, the last one included. Replaces the earlier callback.
  Tween& OnUpdate(std::function<void()> callback);
  /// Called once, after the last cycle. Replaces the earlier callback.
  Tween& OnComplete(std::function<void()> callback);

  void Play();
  void Pause();
  /// Ends it. With `complete` it first jumps to its end and calls back, unless it is endless.
  void Kill(bool complete = false);
  /// Whether it has not ended yet.
  bool IsActive() const { return state_ < State::Completing && !LostTarget(); }
  /// Whether it is active and not paused; the delay counts as playing.
  bool IsPlaying() const { return IsActive() && state_ != State::Paused; }

  /// These act on every tween with the id, and tell how many there were.
  static int PlayAll(int id);
  static int PauseAll(int id);
  static int KillAll(int id, bool complete = false);

  static void Describe(meta::Class<Tween, Object>& c);

 protected:
  explicit Tween(Ease defaultEase) : defaultEase_(defaultEase) {}

  /// Hands a new tween to the engine.
  static void Launch(AssetRef<Tween> tween);
  /// A finite number of seconds that is not negative.
  static double SaneSeconds(float seconds);

  LoopType loopType() const { return loopType_; }
  /// Whether `cycle`, counted from 0, runs from the end to the start.
  bool RunsBackwards(double cycle) const;

  /// The seconds that one cycle takes.
  virtual double CycleLength() const = 0;
  /// Shows the moment at which `cycle` has come to `progress`, which is eased and already mirrored for a yoyo.
  virtual void Show(double cycle, float progress) = 0;
  virtual bool LostTarget() const;
  /// Lets go of the callbacks, which may hold the tween in turn. Never called while one of them runs.
  virtual void Release();

 private:
  friend class Sequence;
  class Runner;
  enum class State { Playing, Paused, InSequence, Completing, Ended };

  Tween& Replace(Event<>& event, std::function<void()> callback);
  /// Delay and all cycles; infinite when endless.
  double TotalLength() const;
  void Advance(double seconds);
  /// Shows the moment `time` seconds after the delay; any time before that shows the start.
  void Seek(double time);
  void Complete();
  /// Whether a callback has just ended it or destroyed its target.
  bool Interrupted() const { return state_ == State::Ended || LostTarget(); }

  Ease defaultEase_;
  Ease ease_ = Ease::Default;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double delay_ = 0;
  std::optional<int> id_;
  bool unscaled_ = false;
  std::vector<Ref<Object>> targets_;
  Event<> onUpdate_;
  Event<> onComplete_;

  State state_ = State::Playing;
  bool hasRun_ = false;
  double elapsed_ = 0;
};

}  // namespace engine
