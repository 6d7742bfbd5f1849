/*
 * Plays hand-written action files in chosen step lengths and compares the calls that the events
 * get, noted as one line of text, with the expected order. Beep and Hum write their hooks into the
 * shared Journal, Hush writes the action's time, and Gate opens the tracks that are conditioned on
 * it. A test writes its files, plays them, advances the manager and takes the calls, which empties
 * the journal for the next check. Reactions set with On run inside the noted call, which lets a
 * test stop, play or throw in the middle of a step.
 */
#include "actions/ActionTest.h"
#include "actions/timeline/DurationEvent.h"
#include "actions/timeline/TickEvent.h"
#include "engine/render/ParticleSystem.h"
#include "framework/game/GameManager.h"
#include "support/Mutator.h"

namespace game {
namespace {

using support::TakeLogged;

/// Collects the calls that the test's events get, and lets a test act inside one.
struct Journal {
  static void Note(const std::string& call, Action& action, Track& track) {
    Journal& journal = engine::Service<Journal>();
    // The call is written down before its reaction runs, so calls set off by the reaction stand
    // after it, and a reaction that throws still leaves its call in the text.
    journal.calls += (journal.calls.empty() ? "" : " ") + call;
    if (journal.reactions.contains(call)) journal.reactions[call](action, track);
  }

  std::string calls;
  std::map<std::string, std::function<void(Action&, Track&)>> reactions;
  // While false, the per-step hooks note nothing, and the text holds just the starts and ends,
  // which must not depend on the step length.
  bool everyStep = false;
};

struct Beep : TickEvent {
  void Process(Action& action, Track& track) override { Journal::Note(id, action, track); }
  void PostProcess(Action& action, Track& track, int localTime) override {
    if (engine::Service<Journal>().everyStep) Journal::Note(fmt::format("{}@{}", id, localTime), action, track);
  }
  static void Describe(meta::Class<Beep, TickEvent>& c) {
    DescribeEvent(c);
    c.Field<&Beep::id>("id", Saved);
  }
  std::string id;
};

struct Hum : DurationEvent {
  void Enter(Action& action, Track& track) override { Journal::Note('+' + id, action, track); }
  void Leave(Action& action, Track& track) override { Journal::Note('-' + id, action, track); }
  void Process(Action& action, Track& track, int localTime) override {
    if (engine::Service<Journal>().everyStep) Journal::Note(fmt::format("{}@{}", id, localTime), action, track);
  }
  void ProcessBlend(Action& action, Track& track, int localTime, DurationEvent* prev, int prevTime,
                    float weight) override {
    DurationEvent::ProcessBlend(action, track, localTime, prev, prevTime, weight);
    if (engine::Service<Journal>().everyStep) Journal::Note(fmt::format("w{}", weight), action, track);
  }
  static void Describe(meta::Class<Hum, DurationEvent>& c) {
    DescribeEvent(c);
    c.Field<&Hum::id>("id", Saved);
  }
  std::string id;
};

/// Has no hook that runs in every step, so its action rests between the two calls.
struct Hush : DurationEvent {
  void Enter(Action& action, Track& track) override { Journal::Note(fmt::format("+{}", action.time), action, track); }
  void Leave(Action& action, Track& track) override { Journal::Note(fmt::format("-{}", action.time), action, track); }
  static void Describe(meta::Class<Hush, DurationEvent>& c) { DescribeEvent(c); }
};

struct Gate : TickCondition {
  static void Describe(meta::Class<Gate, TickCondition>& c) { DescribeEvent(c); }
};

struct Timeline : ActionTest {
  Timeline() { meta::Register<Beep, Hum, Hush, Gate>(); }

  // Takes milliseconds and writes seconds: a time of 66 becomes "0.066" in the file.
  static std::string At(std::string_view id, int time, int length = 0) {
    return fmt::format(R"(<Event time="{}" length="{}"><String name="id" value="{}"/></Event>)", time / 1000.0,
                       length / 1000.0, id);
  }
  static std::string Calls() { return std::exchange(engine::Service<Journal>().calls, {}); }
  static void On(const std::string& call, std::function<void(Action&, Track&)> reaction) {
    engine::Service<Journal>().reactions[call] = std::move(reaction);
  }

  /// The calls of a whole play in steps of that length.
  static std::string PlayThrough(int step) {
    for (const ActionHandle action = Play("a"); action;) Advance(step);
    return Calls();
  }

  // Tracks with this mark stay silent while the action plays and run in its stop.
  static constexpr const char* kCompletion = R"(execOnActionCompleted="true")";
};

TEST_F(Timeline, TheWindowHoldsItsStartButNotItsEnd) {
  Write("a", 0.1, TrackOf("Beep", At("zero", 0) + At("last", 66) + At("never", 100)) + TrackOf("Hum", At("h", 0, 100)));
  const ActionHandle action = Play("a");
  // A step covers its start but not its end, so a step of 0 covers nothing, not even the event at
  // 0.
  Advance(0);
  EXPECT_EQ(Calls(), "");
  Advance(33, 2);
  EXPECT_EQ(Calls(), "zero +h");
  // After 33 + 33 the clock is at 66, and this step covers 66 to 99. The action outlives it, and
  // the next step ends the action without calling the event at 100.
  Advance(34);
  EXPECT_EQ(Calls(), "last");
  ASSERT_TRUE(action);
  Advance(1);
  EXPECT_EQ(Calls(), "-h");
  EXPECT_FALSE(action);

  // A conditional track moves through the whole step that passes the length, so its event at the end does fire.
  for (const int gateOpens : {600, 900}) {
    // The end event sits at 1000 minus the gate's time on its own clock, 400 for a gate at 600, so
    // both cases reach it at 1000.
    Write("a", 1,
          TrackOf("Gate", fmt::format(R"(<Event time="{}"/>)", gateOpens / 1000.0)) +
              TrackOf("Beep", R"(<Condition id="0" status="true"/>)" + At("end", 1000 - gateOpens)) +
              TrackOf("Beep", At("never", 1000)));
    for (const int step : {1, 16, 33, 50, 250, 700}) EXPECT_EQ(PlayThrough(step), "end") << gateOpens << ", " << step;
  }
}

TEST_F(Timeline, EveryStepLengthGivesTheSameCallsInTheSameOrder) {
  Write("a", 1, TrackOf("Beep", At("e", 900) + At("a", 10) + At("b", 10) + At("c", 10) + At("d", 500)));
  // At the same time, the order in the file decides: a, b and c share 10 ms. INT_MAX puts the
  // whole play in one step.
  for (const int step : {1, 33, 400, INT_MAX}) EXPECT_EQ(PlayThrough(step), "a b c d e") << step;

  Write("a", 1,
        TrackOf("Hum", At("long", 0, 800) + At("a", 10, 20) + At("b", 30, 0) + At("c", 40, 900) + At("d", 810, 5)));
  // At 30 ms an end comes before a start, so a is left before b is entered, and b gets both calls
  // in spite of its length of 0.
  for (const int step : {1, 33, 400, INT_MAX})
    EXPECT_EQ(PlayThrough(step), "+long +a -a +b -b +c -long +d -d -c") << step;

  // The tracks go through a step together; the last starts on a clock of its own when the gate opens.
  Write("a", 1,
        TrackOf("Beep", At("a", 10) + At("d", 500)) + TrackOf("Hum", At("x", 0, 300) + At("y", 300, 10)) +
            TrackOf("Gate", R"(<Event time="0.2"/>)") +
            TrackOf("Beep", R"(<Condition id="2" status="true"/>)" + At("c", 0) + At("e", 150)));
  // The gate opens at 200, so c lands at 200 and e at 350, between y's end at 310 and d at 500.
  for (const int step : {1, 4, 33, 110, 700, INT_MAX}) EXPECT_EQ(PlayThrough(step), "+x a c -x +y -y e d") << step;
}

TEST_F(Timeline, AStopEndsWhatComesAfterItWhateverTheStepLength) {
  const std::string hits = TrackOf("Beep", At("hit", 50) + At("tie", 100) + At("late", 500));
  const struct {
    const char* type;
    const char* fields;
    // True when the stop already works within its own millisecond and cuts off a tie that is
    // listed after it.
    bool endsTheHits;
    bool inAnotherAction;
  } stops[] = {
      {"StopAction", "", false, false},
      {"StopTrack", R"(<Int name="trackId" value="{}"/>)", true, false},
      {"StopMultipleTracks", R"(<Array name="trackIds" type="int"><a value="{}"/></Array>)", true, false},
      {"StopConflictActions", R"(<Array name="gameObjectIds" type="int"><a value="0"/></Array>)", true, true},
  };
  const Ref<SceneObject> target = SceneObject::New();
  for (const auto& stop : stops) {
    for (const bool hitsFirst : {true, false}) {
      // The placeholder takes the index of the hits track, 0 or 1 by the order of the two; texts
      // without one ignore the argument.
      const std::string stopping = TrackOf(
          stop.type,
          fmt::format(R"(<Event time="0.1">{}</Event>)", fmt::format(fmt::runtime(stop.fields), hitsFirst ? 0 : 1)));
      if (stop.inAnotherAction) {
        Write("hits", 1, hits);
        Write("stop", 1, stopping);
      } else {
        Write("a", 1, hitsFirst ? hits + stopping : stopping + hits);
      }
      // Of two things at the same time, the one on the track or action listed first comes first.
      const char* expected = stop.endsTheHits && !hitsFirst ? "hit" : "hit tie";
      for (const int step : {4, 33, 99, 110, 700}) {
        if (stop.inAnotherAction) {
          for (const char* name : {hitsFirst ? "hits" : "stop", hitsFirst ? "stop" : "hits"}) Play(name, {target});
          while (manager().running().size() > 0) Advance(step);
        }
        EXPECT_EQ(stop.inAnotherAction ? Calls() : PlayThrough(step), expected)
            << stop.type << (hitsFirst ? " after the hits, " : " before the hits, ") << step << " ms";
      }
    }
  }
}

TEST_F(Timeline, AnEventMayStopEveryActionWhileTheOthersAreHalfwayThroughTheFrame) {
  Write("hits", 1, TrackOf("Beep", At("early", 20) + At("late", 80)));
  Write("stop", 1, TrackOf("Beep", At("stop", 50)));
  // The stop falls at 50, between the other action's events at 20 and 80. If an action ran through
  // the frame of 700 alone, late would be noted when hits comes first.
  On("stop", [](Action&, Track&) { manager().ForceStop(); });
  for (const bool hitsFirst : {true, false}) {
    for (const char* name : {hitsFirst ? "hits" : "stop", hitsFirst ? "stop" : "hits"}) Play(name);
    Advance(700);
    EXPECT_EQ(Calls(), "early stop") << hitsFirst;
    EXPECT_EQ(manager().running().size(), 0);
  }
}

TEST_F(Timeline, AnActionThatEndsInsideAFrameKeepsEachCallInItsMillisecond) {
  // "a" ends in the frame that passes 300 ms, and "b", played after it on the same object, goes on.
  const std::string conflictStop =
      R"(<Event time="0.298"><Array name="gameObjectIds" type="int"><a value="0"/></Array></Event>)";
  const std::string gate = R"(<Condition id="0" status="true"/>)";
  // A case holds the tracks of both actions and their calls in order of time. A gated track adds
  // its own clock to the gate's time: 297 + 2 gives g299, and 100 + 190 gives g290.
  const struct {
    const char* what;
    std::string a;
    std::string b;
    const char* expected;
  } plays[] = {
      {"a conflict stop", TrackOf("Beep", At("a290", 290) + At("a297", 297)),
       TrackOf("Beep", At("b295", 295)) + TrackOf("StopConflictActions", conflictStop), "a290 b295 a297"},
      {"the other's calls", TrackOf("Beep", At("a290", 290) + At("a296", 296)),
       TrackOf("Beep", At("b295", 295) + At("b305", 305) + At("b500", 500)), "a290 b295 a296 b305 b500"},
      {"a gate that opens in the last step",
       TrackOf("Gate", R"(<Event time="0.297"/>)") + TrackOf("Beep", gate + At("g297", 0) + At("g299", 2)),
       TrackOf("Beep", At("b298", 298) + At("b300", 300)), "g297 b298 g299 b300"},
      {"a gate that opened before",
       TrackOf("Gate", R"(<Event time="0.1"/>)") + TrackOf("Beep", gate + At("g290", 190) + At("g297", 197)),
       TrackOf("Beep", At("b295", 295) + At("b298", 298)), "g290 b295 g297 b298"},
      // It lengthens "a" to 433 ms, and when the first frame already passes 300 ms, it runs through that frame.
      {"a track that waits for another's start",
       TrackOf("Beep", At("a10", 10)) + TrackOf("Beep", gate + At("c0", 0) + At("c400", 400)),
       TrackOf("Beep", At("b395", 395) + At("b405", 405)), "c0 a10 b395 c400 b405"},
  };
  const Ref<SceneObject> target = SceneObject::New();
  for (const auto& play : plays) {
    Write("a", 0.3, play.a);
    Write("b", 1, play.b);
    for (const int frame : {1, 33, 250, 700}) {
      for (const char* name : {"a", "b"}) Play(name, {target});
      while (manager().running().size() > 0) Advance(frame);
      EXPECT_EQ(Calls(), play.expected) << play.what << ", " << frame << " ms";
    }
  }
}

TEST_F(Timeline, AnActionAtRestWakesOnTime) {
  Write("a", 1, TrackOf("Hush", R"(<Event time="0.1" length="0.2"/><Event time="0.9" length="5"/>)"));
  // The step from 100 to 101 is the first that covers 100, and the clock already shows 101 when
  // the hook runs. The second event would last until 5900 but is left at the action's end, 1000.
  EXPECT_EQ(PlayThrough(1), "+101 -301 +901 -1000");
}

TEST_F(Timeline, EachTrackAtRestWakesOnItsOwnTime) {
  Write("a", 1,
        TrackOf("Hush", R"(<Event time="0.3" length="0.4"/>)") +
            TrackOf("Hush", R"(<Event time="0.1" length="0.4"/>)") +
            TrackOf("Hush", R"(<Condition id="0" status="true"/><Event time="0.8" length="0.1"/>)"));
  EXPECT_EQ(PlayThrough(1), "+101 +301 -501 -701 +801 -901");
}

TEST_F(Timeline, ActiveEventsAreProcessedAndBlendedEveryStep) {
  engine::Service<Journal>().everyStep = true;
  Write("a", 1, TrackOf("Hum", At("a", 0, 100) + At("b", 60, 100)) + TrackOf("Beep", At("t", 80)));
  Play("a");
  Advance(40, 3);
  // At 80 ms, b has run 20 of the 40 ms it shares with a, hence w0.5. PostProcess already sees t
  // as reached at 80, so t@0 stands before t, which waits for the step that starts at 80.
  EXPECT_EQ(Calls(), "+a a@40 +b a@80 b@20 w0.5 t@0 t -a b@60 t@40");
}

TEST_F(Timeline, CompletionTracksRunTheirLastTwoEventsInTheForcedStop) {
  Write("a", 1,
        TrackOf("Beep", At("a", 0) + At("b", 1) + At("c", 2), kCompletion) +
            TrackOf("Hum", At("x", 0, 50) + At("y", 10, 5000), R"(execOnForceStopped="true")"));
  const ActionHandle action = Play("a");
  action->onActionStop.emplace_back(
      [](ActionHandle stopping) { Journal::Note("stop", *stopping, *stopping->tracks[0]); });
  Advance(500);
  // Stop(false) just asks for the stop; the next Advance carries it out, even with a step of 0.
  // Then the last two events of a track run whatever their times, a is dropped, and onActionStop
  // follows.
  action->Stop(false);
  EXPECT_EQ(Calls(), "");
  Advance(0);
  EXPECT_EQ(Calls(), "b c +x -x +y -y stop");
}

TEST_F(Timeline, AConditionalTrackRunsOnceOnItsOwnClockAndLengthensTheAction) {
  const std::string waiting = R"(<Condition id="1" status="true"/><Condition id="9" status="true"/>)";
  Write("a", 0.2,
        TrackOf("Beep", waiting + At("before", 0)) + TrackOf("Gate", R"(<Event time="0.1"/>)") +
            TrackOf("Beep", waiting + At("after", 60) + At("late", 400)));
  const ActionHandle action = Play("a");
  Advance(50, 3);
  EXPECT_EQ(Calls(), "");
  // The last event on the conditional clock, 400, plus 33 gives 433. The gate's 100 is not added,
  // so late would fall at 500 and is cut off.
  EXPECT_EQ(action->length, 433);
  Advance(50, 6);
  // The gate's 100 plus 60 puts after at 160. The event at 0 on the track listed ahead of the gate
  // is not called.
  EXPECT_EQ(Calls(), "after");
  EXPECT_FALSE(action);
}

TEST_F(Timeline, ALoopingActionStillEndsAtItsLengthAndOnlyItsEventListsWrapAround) {
  WriteFile("a", R"(<Project><Action length="0.2" loop="true">)" + TrackOf("Beep", At("a", 0) + At("b", 100)) +
                     TrackOf("Beep", R"(<Condition id="0" status="true"/>)" + At("late", 150) + At("beyond", 300)) +
                     "</Action></Project>");
  const ActionHandle action = Play("a");
  ASSERT_TRUE(action->loop);
  const Track& track = *action->GetTrack(0);
  EXPECT_EQ(track.GetOffsetEvent(track.GetEvent(1), 1), track.GetEvent(0));
  // Three steps back from index 0 wrap around a list of two and end at index 1.
  EXPECT_EQ(track.GetOffsetEvent(track.GetEvent(0), -3), track.GetEvent(1));
  // A sub-action does not take over the file's loop. It is stopped at once so that its events do
  // not get into the calls below.
  Action* sub = manager().PlaySubAction(*action, "a", 1, {});
  EXPECT_FALSE(sub->loop);
  sub->Stop(true);

  // The conditional track does not lengthen the action, and the clock does not begin again.
  Advance(50, 4);
  EXPECT_EQ(action->length, 200);
  EXPECT_EQ(Calls(), "a b late");
  Advance(50);
  EXPECT_FALSE(action);
  EXPECT_EQ(Calls(), "");
}

TEST_F(Timeline, TheManagerLoadsAheadWhatItAndTheScenesHelpersName) {
  struct Counting : AssetLoader {
    void Init() override {}
    std::optional<CBinaryObject> LoadZub(const std::string& fileName) override {
      reads += fmt::format("{}{} ", fileName, preloading ? " ahead" : "");
      return CBinaryObject{R"(<Project><Action length="1" loop="false"/></Project>)"};
    }
    std::string reads;
  };
  const AssetRef<Counting> files = engine::Make<Counting>();
  Spawn(R"({"components": [{"type": "ActionHelper", "actionHelpers": [
    {"helperName": "one", "actionName": "dust"}, {"helperName": "two", "actionName": "spark"}]}]})");
  manager().SetResLoader(files);
  manager().preloadActions = {"cast", "dust"};
  manager().Initialize();
  EXPECT_EQ(files->reads, "cast ahead dust ahead ");
  // Now the scene's helpers count too. Cast and dust are already held, and dust, though a helper
  // names it as well, is not read again, so spark is the one new read.
  manager().preloadActionHelpers = true;
  manager().Initialize();
  EXPECT_EQ(files->reads, "cast ahead dust ahead spark ahead ");

  // What was loaded ahead is not read again.
  EXPECT_TRUE(Play("spark") && Play("cast"));
  EXPECT_TRUE(Play("other"));
  EXPECT_EQ(files->reads, "cast ahead dust ahead spark ahead other ");
}

TEST_F(Timeline, ThePlaySpeedScalesStepsAndSurvivesAPause) {
  Write("a", 1, "");
  const ActionHandle action = Play("a");
  action->SetPlaySpeed({1, 3});
  Advance(50);
  action->Pause();
  Advance(50);
  action->Play();
  Advance(50);
  Advance(-50);
  // A step of 50 at a third gives 16, with the fraction dropped: two steps give 32, not 33. The
  // paused and the negative step add nothing.
  EXPECT_EQ(action->time, 32);
  auto& sparks = SceneObject::New().AddComponent<engine::ParticleSystem>();
  action->AddTempObject(Action::PlaySpeedAffectedType::ePSAT_Fx, sparks.gameObject());
  // A speed of 1/60 is raised to 1/30, and the particles added as an effect follow it.
  action->SetPlaySpeed({1, 60});
  EXPECT_FLOAT_EQ(sparks.simulationSpeed, 1.0F / 30);
  EXPECT_EQ(action->playSpeed, VFactor(1, 30));
}

TEST_F(Timeline, TheGameManagerAdvancesActionsByScaledFrames) {
  Boot();
  Write("a", 1, "");
  const ActionHandle action = Play("a");
  GameManager::Ins()->SetTimeScale(3);
  Step(2);
  EXPECT_EQ(action->time, 200);
}

TEST_F(Timeline, AnEventMayStopItsOwnTrackOrActionOrFail) {
  const std::function<void(Action&, Track&)> stops[] = {[](Action& action, Track& track) { track.Stop(action); },
                                                        [](Action& action, Track&) { action.Stop(false); },
                                                        [](Action&, Track&) { manager().ForceStop(); }};
  for (const auto& stop : stops) {
    // The reaction acts in the middle of a call. What is left of that millisecond still runs, so b
    // at 10 is called and c at 20 is not, and an event that was entered is still left.
    for (const char* call : {"a", "+x", "-y"}) On(call, stop);
    Write("a", 1, TrackOf("Beep", At("a", 10) + At("b", 10) + At("c", 20)));
    EXPECT_EQ(PlayThrough(500), "a b");
    Write("a", 1, TrackOf("Hum", At("x", 10, 100) + At("z", 20, 100)));
    EXPECT_EQ(PlayThrough(500), "+x -x");
    Write("a", 1, TrackOf("Hum", At("y", 10, 100) + At("z", 20, 100) + At("never", 300, 1)));
    EXPECT_EQ(PlayThrough(500), "+y +z -y -z");
  }
  On("+y", [](Action&, Track&) { throw engine::Error("broken"); });
  // The last file plays again, and -y still carries ForceStop, so never stays out here too. The
  // failed Enter counts as entered: y is left later, and the error is logged once.
  EXPECT_EQ(PlayThrough(500), "+y +z -y -z");
  EXPECT_EQ(TakeLogged("broken"), 1);
}

TEST_F(Timeline, AConflictStopEndsTheStoppableActionsOfTheFirstBusyObject) {
  Write("a", 1, "");
  const Ref<SceneObject> idle = SceneObject::New();
  const Ref<SceneObject> first = SceneObject::New();
  const Ref<SceneObject> second = SceneObject::New();
  const ActionHandle stopped = Play("a", {first, first});
  const ActionHandle firm = Play("a", {first});
  const ActionHandle other = Play("a", {second});
  firm->unstoppable = true;
  // The last argument stops conflicting actions, and does so although the file is missing. The
  // search ends with first, the first listed object that has running actions, so other goes on;
  // firm is spared as unstoppable.
  EXPECT_FALSE(Play("missing", {nullptr, idle, first, second}, true));
  EXPECT_EQ(TakeLogged("[ZUB]</color> Playing \"missing\" failed. Asset not found!"), 1);
  Advance(1);
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(firm && other);

  // An action that has lost an object from its slots is still forgotten by it.
  other->SetGameObject(0, nullptr);
  other->Stop(true);
  EXPECT_TRUE(manager().running().Using(second).empty());
}

TEST_F(Timeline, AnActionDestroysOnlyWhatItMadeAndItsChildStopsInTheSameDrain) {
  Write("child", 5, TrackOf("Beep", At("child done", 0), kCompletion));
  Write("a", 0.1, TrackOf("Hum", At("sub", 0, 500)));
  const Ref<SceneObject> actor = SceneObject::New();
  const Ref<SceneObject> made = SceneObject::New();
  const Ref<SceneObject> busy = SceneObject::New();
  Play("child", {busy});
  ActionHandle child;
  On("+sub", [&](Action& action, Track&) {
    // The child gets 20 ms in place of its file's 5 seconds. Its clock halts at that length, but
    // the child lives on until the reaction to -sub stops it.
    child = manager().PlaySubAction(action, "child", 0.02F, action.GetGameObjectList());
    // Three objects are added, but made alone is destroyed: actor came with the parent's objects,
    // and busy is in use by another action.
    for (const Ref<SceneObject> object : {made, busy, actor}) child->AddGameObject(object);
  });
  On("-sub", [&](Action&, Track&) { child->Stop(false); });
  Play("a", {actor});
  Advance(30, 3);
  EXPECT_EQ(child->time, 20);
  Advance(30);
  EXPECT_EQ(Calls(), "+sub -sub child done");
  Step();
  EXPECT_FALSE(child || made);
  EXPECT_TRUE(actor && busy);
}

TEST_F(Timeline, AnActionThatPlaysItselfWhenItStopsComesToAnEnd) {
  Write("a", 0.1, TrackOf("Beep", At("again", 0), kCompletion));
  On("again", [](Action& action, Track&) {
    // The sub-action's stop sets off the same event, so stops and plays would go on without end.
    // At the limit PlaySubAction returns null, the chain breaks, and one Advance drains what is
    // there.
    if (Action* sub = manager().PlaySubAction(action, "a", 1, {})) sub->Stop(false);
  });
  Play("a");
  Advance(200);
  EXPECT_EQ(manager().running().size(), 0);
  EXPECT_EQ(TakeLogged("Too many actions!"), 1);
}

TEST_F(Timeline, AParameterReachesTheBoundFieldsOfItsOwnCopyOnly) {
  const std::string bound =
      R"(<Event time="0.5"><String name="id" value="file" useRefParam="true" refParamName="word"/></Event>)";
  Write("a", 1, TrackOf("Beep", bound + At("earlier", 0), R"(useRefParam="true" refParamName="on")"),
        R"(<RefParamList><String name="word" value="default"/><Bool name="on" value="false"/></RefParamList>)");
  const ActionHandle changed = Play("a");
  manager().ReloadActionResource();
  changed->refParams.SetRefParam("on", true);
  changed->refParams.SetRefParam("word", RefObject(std::make_shared<std::string>("changed")));
  // A number does not fit the text parameter and leaves "changed" in place.
  changed->refParams.SetRefParam("word", 5);
  changed->refParams.AddRefParam("context", RefObject(std::make_shared<int>(7)));
  EXPECT_EQ(*changed->refParams.GetRefParamObject<int>("context"), 7);
  EXPECT_FALSE(changed->refParams.GetRefParamObject<float>("context"));
  // PlayThrough starts a second copy, whose parameter on is still false and whose track stays
  // silent, so the text comes from the action changed above.
  EXPECT_EQ(PlayThrough(2000), "earlier changed");

  const ActionHandle reused = Play("a");
  EXPECT_EQ(reused->refParams.Find("context"), nullptr);
  reused->refParams.SetRefParam("on", true);
  Advance(2000);
  // The parameter's default replaces the field's own text, "file", and nothing of the first copy's
  // changes remains.
  EXPECT_EQ(Calls(), "earlier default");
}

TEST_F(Timeline, WhateverAFileSaysEachEventThatIsEnteredIsLeft) {
  const std::string tracks =
      TrackOf("Hum", At("a", 0, 700) + At("b", 100, 700) + At("c", 100, 200)) +
      TrackOf("Hum", R"(<Condition id="0" status="true"/>)" + At("d", 1, 1)) +
      TrackOf("Beep", R"(<Int name="time" value="5"/>)" + At("e", 300) + At("f", 1), kCompletion);
  const std::string valid = R"(<Project><Action length="1" loop="false">)" + tracks + "</Action></Project>";
  support::Mutator mutator(7);
  int played = 0;
  for (int round = 0; round < 1500; ++round) {
    const std::string xml = mutator.DamageText(valid);
    WriteFile("a", xml);
    played += Play("a") ? 1 : 0;
    for (const int step : {150, 150, INT_MAX}) Advance(step);
    manager().StopAllActions();
    // The leading space lets the first call match the same pattern as the later ones.
    const std::string calls = ' ' + Calls();
    for (const char* id : {"a", "b", "c"}) {
      EXPECT_EQ(calls.find(std::string(" +") + id) == std::string::npos,
                calls.find(std::string(" -") + id) == std::string::npos)
          << xml;
    }
  }
  // Guards the loop against passing idly: if nearly all damaged files failed to load, there would
  // be no calls to compare.
  EXPECT_GT(played, 100);
  support::TakeLog();
}

}  // namespace
}  // namespace game
