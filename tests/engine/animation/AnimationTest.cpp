/*
 * Plays small clips on a model with one moving child and checks the resulting pose and events,
 * first with the Animation player, then with the Animator's state graph. The fixture spawns the
 * model from JSON, with a listener for events beside the player, and gives scripts the player as a
 * global. Positions are chosen so that x tells how far a clip has run or how strongly it is
 * blended. With a fixed step of 0.125 s the expected values can be worked out by hand.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Time.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;
using testing::ElementsAre;
using testing::HasSubstr;

struct ClipListener : Component {
  void Hear(const std::string& text) { heard.push_back(text); }
  // Destroys the model from within its own event, while the player is still at work.
  void Vanish() { gameObject().DestroyImmediate(); }

  static void Describe(meta::Class<ClipListener, Component>& c) {
    c.Method<&ClipListener::Hear>("Hear", ByName);
    c.Method<&ClipListener::Vanish>("Vanish");
  }

  std::vector<std::string> heard;
};

/// Frames last an eighth of a second, and the clips move the child "Arm".
class ClipTest : public support::EngineTest {
 protected:
  ClipTest() {
    meta::Register<ClipListener>();
    Time::setManualStep(0.125);
  }

  template <class Player>
  Player& SpawnWith(std::string_view component) {
    // Doubled braces come out as single ones in the JSON; the plain pair takes the player's
    // description.
    model = &Spawn(fmt::format(
        R"({{"name": "Model", "components": [{}, {{"type": "ClipListener"}}], "children": [{{"name": "Arm"}}]}})",
        component));
    SetGlobal("player", model->GetComponent<Player>());
    return *model->GetComponent<Player>();
  }
  Transform& arm() const { return model->FindChild("Arm")->transform(); }
  float x() const { return arm().localPosition().x; }
  // Empties the listener's list as well, so the next call returns just the events that came in
  // between.
  std::vector<std::string> Heard() const { return std::exchange(model->GetComponent<ClipListener>()->heard, {}); }

  Ref<SceneObject> model;
};

class AnimationTest : public ClipTest {
 protected:
  // The base class is constructed first, so the listener is registered and the step is set before
  // this JSON is read. "slide" moves 8 units in a second, one per frame. Its track for "Gone"
  // names no child and must do no harm. The events of "talk" are listed out of order, and one
  // without a time falls at 0.
  Animation& animation = SpawnWith<Animation>(R"({"type": "Animation", "clips": [
    {"name": "slide", "tracks": [{"path": "Arm", "position": [[0, [0, 0, 0]], [1, [8, 0, 0]]]}, {"path": "Gone", "scale": [[0, [2, 2, 2]]]}]},
    {"name": "idle", "wrapMode": "Loop",
     "tracks": [{"path": "Arm", "position": [[0, [100, 0, 0]]], "eulerAngles": [[0, [0, 0, 0]], [1, [0, 360, 0]]]}]},
    {"name": "far", "tracks": [{"path": "Arm", "position": [[1, [200, 0, 0]]]}]},
    {"name": "talk", "events": [{"time": 0.5, "method": "Hear", "text": "end"}, {"method": "Hear", "text": "begin"},
                                {"time": 0.2, "method": "Hear", "text": "middle"}]},
    {"name": "fatal", "events": [{"method": "Nothing"}, {"time": 0.01, "method": "Vanish"}, {"time": 0.02, "method": "Never"}]}]})");
};

TEST_F(AnimationTest, WrapModesDecideWhatFollowsTheEnd) {
  const struct {
    WrapMode mode;
    float x;
    bool playing;
  } cases[] = {{WrapMode::Once, 8, false},
               {WrapMode::Loop, 2, true},
               {WrapMode::PingPong, 6, true},
               {WrapMode::ClampForever, 8, true}};
  for (const auto& expected : cases) {
    animation.Stop();
    animation.GetState("slide")->wrapMode = expected.mode;
    ASSERT_TRUE(animation.Play("slide"));
    Step(3);
    EXPECT_FLOAT_EQ(x(), 3);
    // Ten frames make 1.25 s of a one-second clip. Loop is 0.25 s into its second lap, at 2, and
    // PingPong is on its way back at 0.75 s, at 6. The other two rest at 8, but ClampForever still
    // counts as playing.
    Step(7);
    EXPECT_FLOAT_EQ(x(), expected.x);
    EXPECT_EQ(animation.IsPlaying("slide"), expected.playing);
  }
  EXPECT_FALSE(animation.Play("unknown"));
}

TEST_F(AnimationTest, SpeedScalesFreezesAndReverses) {
  AnimationState& slide = *animation.GetState("slide");
  // Played backwards, the clip begins at its end: one frame at speed -2 takes it from 1 s to 0.75
  // s, where x is 6. At speed -1 the remaining 0.75 s last six frames.
  slide.setSpeed(-2);
  animation.Play("slide");
  Step();
  EXPECT_FLOAT_EQ(x(), 6);
  slide.setSpeed(0);
  Step(20);
  EXPECT_FLOAT_EQ(x(), 6);
  slide.setSpeed(-1);
  Step(6);
  EXPECT_FLOAT_EQ(x(), 0);
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, AHigherLayerCoversOnlyWhatItKeysAndOnlyWhileItPlays) {
  animation.GetState("slide")->layer = 2;
  animation.Play("idle");
  animation.Play("slide");
  // After 0.25 s the higher layer sets the position to 2. It keys no rotation, so the quarter turn
  // of "idle" shows through.
  Step(2);
  EXPECT_FLOAT_EQ(x(), 2);
  EXPECT_TRUE(Near(arm().forward(), Vector3::right()));
  // Nine frames are past the end of "slide", so the lower layer's position of 100 comes back.
  Step(7);
  EXPECT_FLOAT_EQ(x(), 100);

  animation.Play("slide", PlayMode::StopAll);
  EXPECT_FALSE(animation.IsPlaying("idle"));
}

TEST_F(AnimationTest, CrossFadeBlendsAndThenStopsTheOldClip) {
  animation.Play("idle");
  // The fade lasts four frames. One frame in, x is a quarter of the way from 100 to 200; after
  // three it is 175, and the fourth ends the fade and stops "idle".
  animation.CrossFade("far", 0.5);
  Step();
  EXPECT_FLOAT_EQ(x(), 125);
  Step(2);
  EXPECT_FLOAT_EQ(x(), 175);
  EXPECT_TRUE(animation.IsPlaying("idle"));
  Step();
  EXPECT_FLOAT_EQ(x(), 200);
  EXPECT_FALSE(animation.IsPlaying("idle"));

  // With nothing to fade from, it begins at the pose that is there.
  animation.Stop();
  // The pose left behind is at 200, and a quarter of the way to 100 is 175.
  animation.CrossFade("idle", 0.5);
  Step();
  EXPECT_FLOAT_EQ(x(), 175);
}

TEST_F(AnimationTest, QueuedClipsWaitForThoseThatHaveAnEnd) {
  // A looping clip has no end, so the queue must not wait for it, or "talk" would never start.
  animation.GetState("idle")->layer = -1;
  animation.Play("idle");
  animation.Play("slide");
  animation.PlayQueued("talk");
  animation.PlayQueued("far");
  Step(7);
  EXPECT_FALSE(animation.IsPlaying("talk"));
  Step();
  EXPECT_TRUE(animation.IsPlaying("talk"));
  EXPECT_FALSE(animation.IsPlaying("far"));
  // "talk" lasts until its last event at 0.5 s, which is four frames, and then "far" follows.
  Step(4);
  EXPECT_TRUE(animation.IsPlaying("far"));
  EXPECT_TRUE(animation.IsPlaying("idle"));
}

TEST_F(AnimationTest, TheDefaultClipStartsWhenNamedInTheFirstFrameAndOnEveryEnabling) {
  // Naming the clip after the spawn is still in time, because the first frame has not run yet.
  animation.defaultClip = "slide";
  Step(2);
  EXPECT_FLOAT_EQ(x(), 2);
  model->SetActive(false);
  Step();
  model->SetActive(true);
  EXPECT_TRUE(animation.IsPlaying("slide"));
  Step();
  EXPECT_FLOAT_EQ(x(), 1);
}

TEST_F(AnimationTest, EventsComeOnceALapAndInOrder) {
  animation.Play("talk");
  Step(10);
  EXPECT_THAT(Heard(), ElementsAre("begin", "middle", "end"));

  AnimationState& talk = *animation.GetState("talk");
  talk.wrapMode = WrapMode::Loop;
  talk.setSpeed(0.9F);
  animation.Play("talk");
  // Five frames at speed 0.9 cover 0.5625 s. That is one lap of 0.5 s plus a little, so "begin"
  // comes a second time.
  Step(5);
  EXPECT_THAT(Heard(), ElementsAre("begin", "middle", "end", "begin"));
  // One frame now spans an enormous number of laps, yet each event comes once instead of once per
  // lap.
  talk.setSpeed(1e30F);
  Step();
  EXPECT_EQ(Heard().size(), 3U);
}

TEST_F(AnimationTest, AnEventMayFailOrDestroyThePlayer) {
  animation.Play("fatal");
  // The missing method is logged and the next event still runs. That one destroys the model, so
  // the event at 0.02 s must not be reached, and `animation` must not be used afterwards.
  Step(2);
  EXPECT_TRUE(support::TakeLogged("has no method Nothing"));
  EXPECT_FALSE(model);
}

TEST_F(AnimationTest, ScriptsDriveItAndCannotPoisonIt) {
  // 0/0 is NaN in Lua. As a fade time it acts like no fade: one frame at speed 2 puts x at its
  // full 2. As a clip time it is refused with an error.
  Lua("player:GetState('slide').speed = 2; player:CrossFade('slide', 0/0, Engine.PlayMode.StopAll)");
  Step();
  EXPECT_FLOAT_EQ(x(), 2);
  EXPECT_THAT(LuaError("player:GetState('slide').time = 0/0"), HasSubstr("time"));
  EXPECT_FALSE(Lua<bool>("player:Stop(); return player.isPlaying"));
}

class AnimatorTest : public ClipTest {
 protected:
  // "Idle" holds x at 0 and "Run" at 8, so x shows the weight of a blend between them. "Strike"
  // can be entered from any state by its trigger and leaves without a condition. The second layer
  // changes just the scale.
  Animator& animator = SpawnWith<Animator>(R"({"type": "Animator", "parameters": {"pace": 0}, "triggers": ["strike"],
    "layers": [
      {"name": "Base", "anyState": [{"to": "Strike", "conditions": [{"parameter": "strike"}]}],
       "states": [
        {"name": "Idle", "clip": {"tracks": [{"path": "Arm", "position": [[1, [0, 0, 0]]]}]},
         "transitions": [{"to": "Run", "duration": 0.5, "conditions": [{"parameter": "pace", "test": "Greater", "value": 1}]}]},
        {"name": "Run", "clip": {"tracks": [{"path": "Arm", "position": [[1, [8, 0, 0]]]}]}},
        {"name": "Strike", "transitions": [{"to": "Idle"}],
         "clip": {"events": [{"time": 0.25, "method": "Hear", "text": "hit"}, {"time": 0.5, "method": "Hear", "text": "over"}]}}]},
      {"name": "Size", "states": [{"name": "Grow", "clip": {"tracks": [{"path": "Arm", "scale": [[0, [1, 1, 1]], [1, [9, 9, 9]]]}]}}]}]})");
};

TEST_F(AnimatorTest, ATransitionWaitsForItsConditionAndBlends) {
  Step(3);
  EXPECT_EQ(animator.GetCurrentStateInfo(0).fullPathHash, Animator::StringToHash("Base.Idle"));
  Lua("player:SetFloat('pace', 2)");
  // The transition starts in this frame and is a quarter done: 8 * 0.25 is 2. "Idle" stays the
  // current state until the blend ends.
  Step();
  EXPECT_TRUE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_EQ(animator.GetNextStateInfo(0).fullPathHash, Animator::StringToHash("Base.Run"));
  EXPECT_FLOAT_EQ(x(), 2);
  Step(3);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(Lua<bool>("return player:GetCurrentStateInfo(0):IsName('Base.Run')"));
  EXPECT_FLOAT_EQ(x(), 8);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAStateWithoutConditionsLeavesAtItsEnd) {
  animator.SetTrigger("strike");
  Step();
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Strike"));
  // "Strike" lasts 0.5 s, so eight frames leave time for a second one. Hearing its events once
  // shows that the trigger was used up.
  Step(8);
  EXPECT_THAT(Heard(), ElementsAre("hit", "over"));
  EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, LayersRunSideBySideAtTheAnimatorsSpeed) {
  animator.setSpeed(2);
  animator.Play("Base.Run");
  // Two frames at speed 2 are 0.5 s on both layers, which takes the scale from 1 half of the way
  // to 9.
  Step(2);
  EXPECT_FLOAT_EQ(x(), 8);
  EXPECT_FLOAT_EQ(arm().localScale().y, 5);
  EXPECT_FLOAT_EQ(animator.GetCurrentStateInfo(1).normalizedTime, 0.5);
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
  EXPECT_THAT(LuaError("player:GetCurrentStateInfo(2)"), HasSubstr("no layer 2"));
  EXPECT_THAT(LuaError("player:Play('Fly')"), HasSubstr("no state \"Fly\""));
  EXPECT_THAT(LuaError("player:SetTrigger('jump')"), HasSubstr("no parameter \"jump\""));
  // A transition to an unknown state is reported when the template is read, before any animator
  // exists.
  EXPECT_THAT(
      [] {
        ReadTemplate(R"({"components": [{"type": "Animator",
                         "layers": [{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}]}]})");
      },
      testing::ThrowsMessage<Error>(HasSubstr("no state \"B\"")));
}

}  // namespace
}  // namespace engine
