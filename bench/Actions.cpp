/*
 * Measures what timeline actions cost: time and allocations a frame with many running, and
 * allocations of starting and stopping them. Battle registers the event types and installs
 * SkillFile as the loader, which answers a request with one skill built in memory. PerFrame then
 * plays a crowd, hands ninety logic frames to a measure, stops the crowd and repeats. The running
 * actions live in the shared ActionManager, so a round has to be stopped before the next one
 * starts.
 */
#include "Marks.h"
#include "actions/Register.h"
#include "actions/timeline/ActionManager.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace game;

constexpr int kFrameMs = 33;
constexpr int kTracks = 10;

struct Strike : TickEvent {
  void Process(Action& /*action*/, Track& /*track*/) override { benchmark::DoNotOptimize(effect); }
  static void Describe(meta::Class<Strike, TickEvent>& c) {
    DescribeEvent(c);
    c.Field<&Strike::effect>("effect", Saved);
  }
  std::string effect;
};

struct Glow : DurationEvent {
  void Enter(Action& /*action*/, Track& /*track*/) override { benchmark::DoNotOptimize(length); }
  static void Describe(meta::Class<Glow, DurationEvent>& c) { DescribeEvent(c); }
};

/// Serves one skill of three seconds, with an event on each track and all spread over its length.
struct SkillFile : AssetLoader {
  void Init() override {}
  std::optional<CBinaryObject> LoadZub(const std::string& /*fileName*/) override {
    // The name asked for is ignored, so "skill" and "a skill with a long name" play the same
    // tracks. Even tracks hold a Strike and odd ones a Glow. Track 9 starts at 2.25 and its 0.6
    // ends at 2.85, within the length of 3.
    std::string tracks;
    for (int track = 0; track < kTracks; ++track) {
      tracks += fmt::format(
          R"(<Track eventType="{}" enabled="true" trackName="a name too long to be kept inline">
             <Event time="{}" length="0.6">{}</Event></Track>)",
          track % 2 == 0 ? "Strike" : "Glow", track * 0.25,
          track % 2 == 0 ? R"(<String name="effect" value="effects/hit/a_rather_long_name"/>)" : "");
    }
    return CBinaryObject{R"(<Project><TemplateObjectList><Object objectName="caster" id="0"/></TemplateObjectList>
        <RefParamList><Float name="a parameter with a long name" value="1"/></RefParamList>
        <Action length="3" loop="false">)" +
                         tracks + "</Action></Project>"};
  }
};

class Battle {
 public:
  // 90 frames of 33 ms make 2,970 ms, just under the skill's 3 seconds, so no action runs out
  // while its frames are measured.
  static constexpr int kFrames = 90;

  Battle() {
    engine::Log::SetPrinting(false);
    RegisterActions();
    meta::Register<Strike, Glow>();
    ActionManager::Ins()->SetResLoader(engine::Make<SkillFile>());
    engine::Log::SetPrinting(true);
  }

  Action* Play() { return ActionManager::Ins()->PlayAction("a skill with a long name", true, false, {&caster_, 1}); }

  /// The mean seconds of a frame, or its allocations, over the life of `count` warm actions.
  template <class Measure>
  double PerFrame(int count, Measure measure) {
    double least = 0;
    for (int round = 0; round < 6; ++round) {
      for (int i = 0; i < count; ++i) ActionManager::Ins()->PlayAction("skill", true, false, {});
      const double figure = measure([] {
        for (int frame = 0; frame < kFrames; ++frame) ActionManager::Ins()->UpdateLogic(kFrameMs);
      });
      ActionManager::Ins()->StopAllActions();
      // The first round seeds the minimum, since no figure could get below a start of 0. The least
      // of six leaves out rounds that were still warming up or were disturbed.
      least = round == 0 ? figure : std::min(least, figure);
    }
    return least / kFrames;
  }

  double FrameSeconds(int count) {
    return PerFrame(count, [](const std::function<void()>& frames) { return bench::Seconds(frames, 1); });
  }

 private:
  engine::Engine engine_;
  // Declared after the engine, so it is made once the engine exists and let go before the engine
  // is destroyed.
  Ref<SceneObject> caster_ = SceneObject::New();
};

}  // namespace

MARK(ActionFrame) {
  Battle battle;
  const double few = battle.FrameSeconds(100) / 100;
  bench::AtMost(state, "ms a frame, 1,000 actions of 10 tracks", battle.FrameSeconds(1000) * 1000, 1);
  bench::AtMost(state, "allocations a frame, 1,000 actions", battle.PerFrame(1000, bench::Allocations), 0);
  bench::AtMost(state, "cost per action, 10,000 over 100", battle.FrameSeconds(10'000) / 10'000 / few, 2);
}

MARK(ActionPlayAndStop) {
  Battle battle;
  const auto cycle = [&] {
    for (int round = 0; round < 100; ++round) {
      battle.Play();
      ActionManager::Ins()->UpdateLogic(1000);
      // This play is stopped before any update reaches it, while the one above has 1,000 ms behind
      // it and passes its end in the 5,000 ms below.
      battle.Play()->Stop(true);
      ActionManager::Ins()->UpdateLogic(5000);
    }
  };
  cycle();
  bench::AtMost(state, "allocations of warm plays and stops", bench::Allocations(cycle), 0);
}
