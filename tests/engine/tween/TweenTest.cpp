/*
 * Checks the easing curves and then the tweens and sequences built on them: delays, loops,
 * pausing, killing, clocks, failing callbacks and use from Lua. The fixture makes every frame a
 * quarter of a second and tweens one transform with linear easing, so the expected positions can
 * be counted out frame by frame. Callbacks add short texts to a shared list, which shows whether
 * they ran and in what order.
 */
#include "engine/platform/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
namespace {

using support::Near;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pointwise;

TEST(TweenEase, MatchesTheStandardCurves) {
  // The value of each ease, by its stored number, at a quarter of the time.
  constexpr float kAtQuarter[] = {0.4375F, 0.25F,    0.0761F, 0.3827F, 0.1464F, 0.0625F,  0.4375F, 0.125F,  0.0156F,
                                  0.5781F, 0.0625F,  0.0039F, 0.6836F, 0.0313F, 0.001F,   0.7627F, 0.0156F, 0.0055F,
                                  0.8232F, 0.0156F,  0.0318F, 0.6614F, 0.067F,  -0.0055F, 0.9116F, 0.012F,  -0.0641F,
                                  0.8174F, -0.0997F, 0.0273F, 0.4727F, 0.1172F, 0.75F,    0.5625F, 0.9375F, 0.875F};
  static_assert(std::size(kAtQuarter) == 36);
  for (int number = 0; number < 36; ++number) {
    const auto ease = static_cast<Ease>(number);
    // The table pins each curve at one point. The inner loop then walks the whole curve in steps
    // of a thousandth, where a change above 0.05 means that two pieces of a curve do not meet.
    EXPECT_NEAR(EvaluateEase(ease, 0.25F), kAtQuarter[number], 1e-4) << number;
    for (int i = 0; i < 1000; ++i) {
      const float time = static_cast<float>(i) / 1000;
      ASSERT_NEAR(EvaluateEase(ease, time), EvaluateEase(ease, time + 0.001F), 0.05) << number << " jumps at " << time;
    }
  }
  // A number that belongs to no ease falls back to ease 0 and does not fail.
  EXPECT_EQ(EvaluateEase(static_cast<Ease>(99), 0.25F), kAtQuarter[0]);
}

class Tweens : public support::EngineTest {
 protected:
  // A quarter is exact in binary, so adding up frames gives no rounding error that could push the
  // end of a tween into the next frame.
  Tweens() { Time::setManualStep(0.25); }

  Tween& MoveTo(float x, float duration) {
    return tweens::LocalMove(*mover, {x, 0, 0}, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(const char* text) {
    return [this, text] { notes.emplace_back(text); };
  }
  // Runs one frame per expected value, so calling it also moves time on: a path of four values
  // takes one second.
  void ExpectPath(const std::vector<float>& expected) {
    std::vector<float> path;
    while (path.size() < expected.size()) {
      Step();
      path.push_back(mover->localPosition().x);
    }
    EXPECT_THAT(path, Pointwise(FloatNear(1e-4F), expected));
  }

  Ref<Transform> mover = SceneObject::New().transform();
  std::vector<std::string> notes;
};

TEST_F(Tweens, StartsAfterItsDelayFromWhereTheValueThenIs) {
  const Ref<Tween> tween = MoveTo(8, 0.5F).SetDelay(0.5F).OnUpdate(Note("update")).OnComplete(Note("done"));
  Step();
  EXPECT_TRUE(tween->IsPlaying());
  // The move happens during the delay, so the tween must start from 4 and not from the 0 at its
  // creation. The two frames from 4 to 8 then pass through 6, and the frame after the end changes
  // nothing.
  mover->setLocalPosition({4, 0, 0});
  ExpectPath({4, 6, 8, 8});
  EXPECT_THAT(notes, ElementsAre("update", "update", "update", "done"));
  EXPECT_FALSE(tween);
}

TEST_F(Tweens, LoopsOfTweensAndOfSequences) {
  // At 8 units per second, each frame adds 2. Where a restarting loop turns over, the frame
  // already shows the start of the next round, 0 and not 8.
  const std::pair<LoopType, std::vector<float>> cases[] = {
      {LoopType::Restart, {2, 4, 6, 0, 2, 4, 6, 8, 8}},
      {LoopType::Yoyo, {2, 4, 6, 8, 6, 4, 2, 0, 0}},
      {LoopType::Incremental, {2, 4, 6, 8, 10, 12, 14, 16, 16}},
  };
  for (const auto& [type, path] : cases) {
    mover->setLocalPosition({});
    MoveTo(8, 1).SetLoops(2, type).OnComplete(Note("tween"));
    ExpectPath(path);
    mover->setLocalPosition({});
    // The two steps run at the same speed as the single tween, so one path serves both. The first
    // ends at 0.375 seconds, between two frames, and the rest of that frame has to go into the
    // second: 3 + 0.125 * 8 = 4 at half a second.
    Sequence::Start()
        .Append(MoveTo(3, 0.375F))
        .Append(MoveTo(8, 0.625F))
        .SetLoops(2, type)
        .OnComplete(Note("sequence"));
    ExpectPath(path);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("tween", "sequence"));
  }
}

TEST_F(Tweens, ASequenceRunsItsStepsInTurnAndTogether) {
  // The interval ends at 0.75 seconds, where the move of no length jumps to 9 in the same frame.
  // The last move then waits out its own delay, which repeats the 9. The joined scaling starts
  // together with that move, not after it, and is finished first.
  Sequence::Start()
      .Append(MoveTo(4, 0.5F).OnComplete(Note("out")))
      .AppendInterval(0.25F)
      .Append(MoveTo(9, 0).OnComplete(Note("jump")))
      .Append(MoveTo(1, 0.5F).SetDelay(0.25F))
      .Join(tweens::Scale(*mover, {2, 2, 2}, 0.25F).OnComplete(Note("grown")))
      .OnComplete(Note("done"));
  ExpectPath({2, 4, 9, 9, 5, 1});
  EXPECT_EQ(mover->localScale(), Vector3(2, 2, 2));
  EXPECT_THAT(notes, ElementsAre("out", "jump", "grown", "done"));
}

TEST_F(Tweens, KillingCompletesOnlyOnRequestAndNeverAnEndlessOne) {
  MoveTo(1, 1).OnComplete(Note("dropped")).Kill();
  // An endless tween has no final value to jump to, so even a kill that asks for completion only
  // stops it.
  MoveTo(2, 1).SetLoops(-1).OnComplete(Note("endless")).Kill(true);
  ExpectPath({0, 0, 0, 0, 0});

  Tween& tween = Sequence::Start().Append(MoveTo(3, 1)).Append(MoveTo(5, 1)).SetDelay(9).OnComplete(Note("done"));
  tween.Pause();
  // Completes the whole sequence at once, although it is paused and still in its delay. Killing it
  // again or playing it has no further effect, so "done" is noted once.
  tween.Kill(true);
  tween.Kill(true);
  tween.Play();
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(mover->localPosition().x, 5);
  EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(Tweens, PausesByIdAndFollowsTheChosenClock) {
  Tween& tween = MoveTo(8, 2).SetId(7);
  ExpectPath({1});
  // The result is the number of tweens that were paused, and none has this id.
  EXPECT_EQ(Tween::PauseAll(8), 0);
  EXPECT_EQ(Tween::PauseAll(7), 1);
  EXPECT_FALSE(tween.IsPlaying());
  ExpectPath({1, 1});
  Tween::PlayAll(7);
  ExpectPath({2});
  Time::setTimeScale(0);
  ExpectPath({2});
  // With the game time stopped, only the switch to the unscaled clock lets the tween move on from
  // 2 to 3.
  tween.SetUnscaledTime(true);
  ExpectPath({3});
}

TEST_F(Tweens, EndsQuietlyWithItsTarget) {
  const Ref<Tween> single = MoveTo(8, 1).OnComplete(Note("single"));
  const Ref<Tween> paused = Sequence::Start().Append(MoveTo(8, 1)).OnComplete(Note("sequence"));
  paused->Pause();
  Step();
  // Both tweens lose their target here. Neither may report completion, not even when killed with
  // that request, and the paused one must be removed too, although it no longer advances.
  mover->gameObject().DestroyImmediate();
  EXPECT_FALSE(single->IsPlaying());
  single->Kill(true);
  Step(5);
  EXPECT_FALSE(single || paused);
  EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Tweens, CallbacksMayKillStartAndFail) {
  Tween& eager = MoveTo(1, 9).OnComplete(Note("eager"));
  eager.OnUpdate([&] { eager.Kill(true); });
  // The sequence gets its name before the steps are added because the callback of its first step
  // refers to it. The kill from there means that the second step never moves anything to 3.
  Sequence& stopped = Sequence::Start();
  stopped.Append(MoveTo(2, 0.1F).OnComplete([&] { stopped.Kill(); }))
      .Append(MoveTo(3, 0.1F))
      .OnComplete(Note("stopped"));
  // The setter fails, yet the tween still completes, and its callback starts a hundred more while
  // the tweens are being updated. They take effect in the next frame, hence 2 first and then 7.
  tweens::Number([](float) { throw Error("bad setter"); }, 0, 1, 0).OnComplete([&] {
    for (int i = 0; i < 100; ++i) MoveTo(7, 0);
  });
  ExpectPath({2, 7});
  EXPECT_THAT(notes, ElementsAre("eager"));
  EXPECT_EQ(support::TakeLogged("bad setter"), 1);
}

TEST_F(Tweens, RotatesThroughTheWholeAngle) {
  tweens::LocalRotate(*mover, {0, 0, -30}, {0, 0, 770}, 1).SetEase(Ease::Linear);
  Step();
  // The angle runs from -30 to 770, which is 800 degrees, so a quarter of the time gives -30 + 200
  // = 170. The shortest way would cover only 80 degrees. At the end, 770 is two full turns and 50.
  EXPECT_TRUE(Near(mover->localEulerAngles(), {0, 0, 170}));
  Step(3);
  EXPECT_TRUE(Near(mover->localEulerAngles(), {0, 0, 50}));
}

TEST_F(Tweens, EachShortcutReachesItsProperty) {
  SetGlobal("panel", &Spawn(R"({"name": "panel", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]},
    {"type": "Image"}, {"type": "CanvasGroup"}], "children": [{"name": "dot", "components": [{"type": "SpriteRenderer"}]}]})"));
  Lua(R"(
    Tween, V2, V3, Color = Engine.Tween, Engine.Vector2, Engine.Vector3, Engine.Color
    image, group = panel:GetComponent(Engine.Image), panel:GetComponent(Engine.CanvasGroup)
    dot = panel:GetComponentInChildren(Engine.SpriteRenderer)
    Engine.Sequence.New():Append(Tween.AnchoredMove(panel.transform, V2.New(4, 8), 0.5))
      :Join(Tween.Resize(panel.transform, V2.New(14, 10), 0.5)):Join(Tween.Move(dot.transform, V3.zero, 0.25))
      :Join(Tween.Tint(image, Color.red, 0.5)):Join(Tween.Tint(dot, Color.blue, 0.5)):Join(Tween.Fade(group, 0, 0.5)))");
  Step();
  EXPECT_EQ(Lua<std::string>(R"(
    local values = {panel.transform.anchoredPosition, panel.transform.sizeDelta, dot.transform.localPosition,
                    image.color, dot.color, group.alpha}
    for i, value in ipairs(values) do values[i] = tostring(value) end
    return table.concat(values, " "))"),
            "(3, 6) (13, 10) (-3, -6, 0) (1, 0.25, 0.25, 1) (0.25, 0.25, 1, 1) 0.25");
}

TEST_F(Tweens, ScriptsDriveThemAndTheirCallbacksAreLetGo) {
  // The table has weak keys, so it does not keep the setter alive itself. The assert in the setter
  // requires that it is not called before Number has returned.
  Lua(R"(
    seen, alive = {}, setmetatable({}, {__mode = "k"})
    local tween
    local function set(value) seen[#seen + 1] = value; assert(tween) end
    alive[set] = true
    tween = Engine.Tween.Number(set, 0, 8, 0.5):SetEase(Engine.Ease.Linear):SetLoops(2, Engine.LoopType.Yoyo)
    tween:OnComplete(function() seen[#seen + 1] = tostring(tween:IsPlaying()) end))");
  Step(5);
  EXPECT_EQ(Lua<std::string>("return table.concat(seen, ' ')"), "4 8 4 0 false");
  // After a full collection the table is empty only if the finished tween has let go of its
  // callback.
  EXPECT_TRUE(Lua<bool>("collectgarbage() return next(alive) == nil"));
}

TEST_F(Tweens, NoScriptValueHangsTheFrame) {
  // Loops of no length, endless or two billion times over, must not be played out one by one
  // within a frame. The assert rejects NaN, the only value that differs from itself. 1e-40 is
  // above zero, but too small for a normal float.
  Lua(R"(
    function New(duration) return Engine.Tween.Number(function(value) assert(value == value) end, 0, 1, duration) end
    for _, seconds in ipairs{0, -1, 0/0, 1e-40, 1/0} do
      for _, loops in ipairs{-1, 2^31 - 1} do
        -- A delay of NaN is an error, as for every delay.
        New(seconds):SetLoops(loops, Engine.LoopType.Yoyo):SetDelay(seconds == seconds and seconds or 1 / 0)
        Engine.Sequence.New():Append(New(seconds)):SetLoops(loops)
      end
    end)");
  Step(3);
  EXPECT_THAT(LuaError("local s = Engine.Sequence.New() s:Append(s)"), HasSubstr("nor a sequence"));
  EXPECT_THAT(LuaError("local t = New(1) Engine.Sequence.New():Append(t):Append(t)"), HasSubstr("put together before"));
  EXPECT_THAT(LuaError("Engine.Tween.Number(print, 0, 0/0, 1)"), HasSubstr("finite"));
}

}  // namespace
}  // namespace engine
