/*
 * Plays skills written as XML tracks and checks what they do to actors, effects, time scale, sound
 * and the hits sent to Lua. Begin writes the action file from the given tracks, boots the game,
 * and places a caster and a target; Attack() in Lua then starts the action, and stepping frames of
 * 0.1 s moves it along. Effects in flight follow the battle manager's own clock, which the tests
 * advance with Tick, apart from the frames. Other tests call the fight component directly, without
 * an action.
 */
#include <set>

#include <fmt/core.h>

#include "actions/timeline/ActionManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "framework/game/GameManager.h"
#include "framework/pools/CInstancePool.h"
#include "framework/util/Util.h"
#include "support/Sounds.h"
#include "ui/widgets/UIDelayPlayer.h"
#include "world/HeroTest.h"
#include "world/actors/AnimaComponent.h"
#include "world/battle/BattleMgr.h"
#include "world/battle/FightComponent.h"

namespace game {
namespace {

using support::Near;
using support::TakeLogged;

/// A track of one event. Slot 0 is the caster's and slot 5 the target's.
std::string On(std::string_view type, float time, float length, std::string_view fields) {
  // The fields are ready-made XML and go in unescaped; the event type gets the prefix "Battle", so
  // "Move" becomes "BattleMove".
  return fmt::format(R"(<Track eventType="Battle{}" enabled="true"><Event time="{}" length="{}">{}</Event></Track>)",
                     type, time, length, fields);
}
// Writes any whole number, so it also serves fields that are not slots, such as impactSeq and
// probable.
std::string Slot(std::string_view field, int id) { return fmt::format(R"(<int name="{}" value="{}"/>)", field, id); }
std::string Text(std::string_view field, std::string_view value) {
  return fmt::format(R"(<string name="{}" value="{}"/>)", field, value);
}
std::string Number(std::string_view field, float value) {
  return fmt::format(R"(<float name="{}" value="{}"/>)", field, value);
}
std::string Hit(float time, int number) {
  return On("SkillImpact", time, 0, Slot("targetId", 5) + Slot("impactSeq", number));
}

class Battle : public HeroTest {
 protected:
  /// The action "skill" of these tracks; hero 1 of the attackers at the origin, and hero 2 at z = 4.
  void Begin(const std::string& tracks = "", bool dissolvable = true) {
    // The object list ties names to slots: Attack() passes self = 1 and target = 2, and the events
    // then reach hero 1 as slot 0 and hero 2 as slot 5. The action lasts 3 s, which is 30 frames.
    SourceFiles files{
        {"assets/action_datas/skill.xml", R"(<Project><TemplateObjectList>
           <Object objectName="self" id="0"/><Object objectName="target" id="5"/><Object objectName="none" id="-1"/>
           </TemplateObjectList><Action length="3" loop="false">)" +
                                              tracks + "</Action></Project>"},
        {"assets/effects/spark/spark.prefab", R"({"name": "spark",
           "components": [{"type": "Reference", "relatedGameObject": [{"ref": "Ray"}]}, {"type": "UIDelayPlayer"}],
           "children": [{"name": "Ray", "components": [{"type": "ParticleSystem"}]}]})"},
        {"assets/_shader/DeathDissolve.mat", R"({"shader": "Unlit"})"},
        {"assets/sounds/aud_battle/clang.wav", support::ToneFile(5)},
    };
    if (!dissolvable) files.erase("assets/_shader/DeathDissolve.mat");
    Start(files);
    // Each call is noted as its arguments joined by spaces, and hits() puts a bar between calls.
    // Both kinds of impact land in the same list, so their order shows.
    Lua(R"(hits = {}
           function TurnBattleMgr.SkillImpact(...) hits[#hits + 1] = table.concat({...}, " ") end
           TurnBattleMgr.SkillImpactAll = TurnBattleMgr.SkillImpact
           function Attack() return hero1:AttackBySkillID("slash", "skill", 7, {self = 1, target = 2, none = 1}) end)");
    caster = Hero(1);
    target = Hero(2, {0, 0, 4}, ActorCampType::Defense);
    battle().AttackSide = SceneObject::New("Attack").transform();
    battle().DefenseSide = SceneObject::New("Defense").transform();
    battle().AttackSide->setPosition({0, 0, -10});
    battle().DefenseSide->setPosition({0, 0, 10});
  }

  static BattleMgr& battle() { return *BattleMgr::Ins(); }
  FightComponent& fight() const { return *caster->GetActorRoot()->FightControl; }
  const ActorRoot& foe() const { return *target->GetActorRoot(); }
  Vector3 place() const { return caster->transform().position(); }
  std::string hits() { return Lua<std::string>("return table.concat(hits, '|')"); }

  // A lifetime of 0 leaves the effect up until something stops it.
  static SkillEffect Spark(float lifeTime = 0) { return {"slash", "skill", "spark", lifeTime, {}, {}}; }
  static engine::ParticleSystem& ParticlesOf(const SceneObject& effect) {
    return *effect.GetComponentInChildren<engine::ParticleSystem>(true);
  }

  Ref<ActorBehaviour> caster;
  Ref<ActorBehaviour> target;
};

TEST_F(Battle, AMeleeSkillRunsUpHitsAndReturns) {
  Begin(On("MoveTo", 0, 0.5, Slot("fromId", 0) + Slot("targetId", 5) + Number("offset", -1)) +
        On("AnimationPlay", 0, 0, Slot("targetId", 0) + Text("clipName", "run")) + Hit(1, 1) +
        On("SkillImpactAll", 1.1F, 0, Slot("impactSeq", 2)) + On("MoveBack", 1.5, 0.5, Slot("targetId", 0)) +
        On("Move", 1, 0.2F, Slot("targetId", 5) + Number("distance", 2)));
  ASSERT_TRUE(Lua<bool>("return Attack()"));
  Step(3);
  EXPECT_TRUE(Lua<bool>("return hero1:IsPlayAnim('run')"));
  // The run goes from 0 to 4 - 1 = 3 in 0.5 s; after 0.3 s it has covered 3 * 0.6 = 1.8.
  EXPECT_TRUE(Near(place(), Vector3(0, 0, 1.8F)));
  Step(10);
  EXPECT_TRUE(Near(place(), Vector3(0, 0, 3)));
  EXPECT_TRUE(Near(target->transform().position(), Vector3(0, 0, 6)));
  // A single hit carries caster, target, skill, 7 and the sequence number; SkillImpactAll leaves
  // out the target.
  EXPECT_EQ(hits(), "1 2 slash 7 1|1 slash 7 2");
  Step(4);
  EXPECT_TRUE(Near(caster->transform().forward(), Vector3::back()));
  Step(10);
  EXPECT_TRUE(Near(place(), Vector3()));
  EXPECT_TRUE(Near(caster->transform().forward(), Vector3::forward()));
  EXPECT_TRUE(Lua<bool>("return hero1:IsPlayAnim('idle') and not hero1:IsPlayAnim('run')"));
}

TEST_F(Battle, AnAttackTellsWhetherItRunsAndReportsWhatIsMissing) {
  Begin(Hit(0, 1) + On("AnimationPlay", 0, 0, Slot("targetId", 0) + Text("clipName", "dance")) +
        On("SoundPlay", 0, 0, Slot("targetId", 0)) + On("EffectScene", 0, 1, "") +
        On("EffectScene", 0, 1, Text("effectName", "lost")));
  EXPECT_FALSE(Lua<bool>("return hero1:AttackBySkillID('', 'skill', 1) or hero1:AttackBySkillID('slash', nil, 1)"));
  EXPECT_FALSE(Lua<bool>("return hero1:AttackBySkillID('slash', 'unknown', 1, {})"));
  EXPECT_GT(TakeLogged("unknown"), 0);

  // Actor 99 does not exist, so the hit has no target and is left out, while the attack still
  // runs. The action has no object called third, which is reported by name.
  EXPECT_TRUE(Lua<bool>("return hero1:AttackBySkillID('slash', 'skill', 1, {self = 1, target = 99, third = 2})"));
  Step();
  EXPECT_EQ(hits(), "");
  for (const char* line :
       {"技能ID：slash，表现文件：skill：服务端伤害:third",
        "模型动作不存在，技能表现文件：skill，资源：knight，动作：dance",
        "音效文件不存在，技能表现文件：skill，资源：knight", "技能表现特效为空, 技能ID:slash，技能表现ID:skill",
        "技能表现特效资源缺失, 技能ID:slash，技能表现ID:skill，特效:lost"}) {
    EXPECT_EQ(TakeLogged(line), 1) << line;
  }
  TakeLogged("lost");
}

TEST_F(Battle, WithoutASkillContextActorsMoveButNothingHitsOrSpawns) {
  Begin(On("Move", 0, 0.1F, Slot("targetId", 0)) + On("SkillImpactAll", 0, 0, "") +
        On("EffectNormal", 0, 1, Slot("targetId", 0) + Text("effectName", "spark")));
  // The list fills the slots in order, with hero 1 in slot 0, but there is no skill behind the
  // action. Move gives no distance, so the end at z = 1 comes from a default of 1.
  EXPECT_TRUE(Lua<bool>("return hero1:PlayAction('skill', true, false, {hero1.Obj})"));
  Step(2);
  EXPECT_TRUE(Near(place(), Vector3(0, 0, 1)));
  EXPECT_EQ(hits(), "");
  EXPECT_FALSE(SceneObject::Find("spark(Clone)"));
}

// One case: the Lua run while the first hit is being delivered, and the numbers of all hits that
// arrive by the end.
struct Mischief {
  const char* script;
  const char* hits;
};

class FromInsideAHit : public Battle, public testing::WithParamInterface<Mischief> {};

TEST_P(FromInsideAHit, ScriptsMayDoAnything) {
  const std::string bolt = Slot("emitId", 0) + Slot("targetId", 5) + Text("effectName", "spark") +
                           Text("emitName", "Hand") + Text("targetName", "Hand");
  // Both hits fall in the same frame, so the second tells whether the action survived the script
  // run by the first. A bolt in flight, a bolt due at that moment, a run and a time scale are all
  // under way and have to end cleanly.
  Begin(On("EffectEmit", 0, 1, bolt) + On("MoveTo", 0, 1, Slot("fromId", 0) + Slot("targetId", 5)) + Hit(0.2F, 1) +
        Hit(0.2F, 2) + On("EffectEmit", 0.2F, 1, bolt) + On("TimeScale", 0, 1, Number("timeScale", 2)));
  // The script is run on the first hit only; otherwise a case that attacks again would start
  // actions without end.
  Lua(fmt::format(R"(function TurnBattleMgr.SkillImpact(_, _, _, _, number)
                       hits[#hits + 1] = number
                       if #hits == 1 then {} end
                     end
                     Attack())",
                  GetParam().script));
  // 4 s outlast the 3 s action, even one begun anew at 0.2 s. The battle's clock is ticked by hand
  // so that the bolts fly as well.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    battle().Tick(0.1F);
  }
  TakeLogged("a broken rule");
  EXPECT_EQ(hits(), GetParam().hits);
  EXPECT_EQ(battle().TimeScale(), 1);
}

// A spawn on hero 2 keeps the ID 2 but makes a new record, and the second hit is lost: hits go to
// the record the attack began with, not to whoever has the ID. Attack() lets the first action
// finish its hits and adds two more. An error in the script does not keep the second hit from
// arriving.
INSTANTIATE_TEST_SUITE_P(Battle, FromInsideAHit,
                         testing::Values(Mischief{"actors:DestroyActorByActorId(1)", "1"},
                                         Mischief{"Engine.SceneObject.DestroyImmediate(hero2.Obj)", "1"},
                                         Mischief{"hero2:SpawnNpc(hero2.Obj, 2, '')", "1"},
                                         Mischief{"battle:UnInit()", "1"}, Mischief{"actors:DestroySelf()", "1"},
                                         Mischief{"Attack()", "1|2|1|2"}, Mischief{"error('a broken rule')", "1|2"}));

TEST_F(Battle, SlowMotionReachesClipsAndEffectsAndEndsAtTheScriptsScale) {
  Begin(On("TimeScale", 0, 0.5, Number("timeScale", 0.5)) +
        On("AnimationPlay", 0.3F, 0, Slot("targetId", 0) + Text("clipName", "skill11") + Number("playSpeed", 3)));
  const SceneObject& early = *fight().SpawnNormalEffect(Spark(), "Hand", true);
  // The script's scale of 2 comes first, so that the end of the slow motion can be told from a
  // return to 1.
  Lua("battle:SetTimeScale(2) Attack()");
  Step(4);
  const engine::Animation& clips = *caster->GetActorRoot()->ActorMeshAnimation();
  EXPECT_EQ(GameManager::Ins()->timeScale(), 0.5F);
  EXPECT_EQ(clips.GetState("idle")->speed(), 0.5F);
  // The clip's own speed and the scale multiply: 3 * 0.5 = 1.5.
  EXPECT_EQ(clips.GetState("skill11")->speed(), 1.5F);
  EXPECT_EQ(ParticlesOf(early).simulationSpeed, 0.5F);
  const SceneObject& fresh = *fight().SpawnSceneEffect(Spark(), "A");
  EXPECT_EQ(ParticlesOf(fresh).simulationSpeed, 0.5F);
  EXPECT_EQ(fresh.GetComponent<UIDelayPlayer>()->TimeScale, 0.5F);

  Step(4);
  EXPECT_EQ(battle().TimeScale(), 2);
  EXPECT_EQ(ParticlesOf(fresh).simulationSpeed, 2);

  Step();
}

TEST_F(Battle, EverySetterOfATimeScaleOrADelayFollowsOneRule) {
  Begin();
  Lua(R"(game, timers, steps = ClientFramework.GameManager.Ins, ClientFramework.TimerManager.Ins, Engine.Sequence.New()
         local fx = Engine.SceneObject.New('fx')
         tween, shake = fx:AddComponent(Game.UI.Tween.UITweenScale), fx:AddComponent(Game.Effect.Shake)
         particles, notices = fx:AddComponent(Engine.ParticleSystem), fx:AddComponent(Game.UI.UIPopWindow)
         local text = Engine.SceneObject.New('text')
         text:AddComponent(Engine.Text)
         writer, fxWriter = text:AddComponent(Game.Effect.TypeWriter), text:AddComponent(Game.Effect.FXTypeWriter))");
  UIDelayPlayer& delayed = *fight().SpawnSceneEffect(Spark(), "A")->GetComponent<UIDelayPlayer>();
  // Each setter with what scripts call it; {} stands for the value.
  const std::pair<const char*, const char*> scales[] = {
      {"Engine.Time.timeScale = {}", "Engine.Time.timeScale"},
      {"game:SetTimeScale({})", "GameManager.SetTimeScale"},
      {"battle:SetTimeScale({})", "BattleMgr.SetTimeScale"},
      {"battle:SetTimeScaleNoLast({})", "BattleMgr.SetTimeScaleNoLast"},
      {"actors:SetTimeScale({})", "GameObjMgr.SetTimeScale"},
      {"particles.simulationSpeed = {}", "ParticleSystem.simulationSpeed"},
      {"writer.speedRatio = {}", "TypeWriter.speedRatio"},
  };
  const std::pair<const char*, const char*> delays[] = {
      {"coroutine.start(function() coroutine.wait({}) end)", "coroutine.wait"},
      {"game.delayExecute = print; game:StartGameInvoke({}, 'late', 'late')", "GameManager.StartGameInvoke"},
      {"timers:StartTimer({})", "TimerManager.StartTimer"},
      {"steps:SetDelay({})", "Tween.SetDelay"},
      {"steps:AppendInterval({})", "Sequence.AppendInterval"},
      {"timers.Interval = {}", "TimerManager.Interval"},
      {"tween.delay = {}", "UITweenScale.delay"},
      {"writer.delay = {}", "TypeWriter.delay"},
      {"fxWriter.delay = {}", "FXTypeWriter.delay"},
      {"shake.shakeDelay = {}", "Shake.shakeDelay"},
      {"shake.shakeRate = {}", "Shake.shakeRate"},
      {"particles.startDelay = {}", "ParticleSystem.startDelay"},
      {"notices.lifeTime = {}", "UIPopWindow.lifeTime"},
  };
  // An error inside a coroutine reaches the log; the others come back to the caller.
  const auto error = [&](const std::string& script) {
    // LuaError gives the text that came back to the caller. The log is emptied on each call, so
    // that a line from one script cannot pass for the error of the next.
    const std::string raised = LuaError(script);
    const std::vector<std::string> log = support::TakeLog();
    return raised.empty() && !log.empty() ? log.back() : raised;
  };
  for (const auto& [setter, member] : scales) {
    // Not a number, a value below the range, one above it, and infinity. A plain test for below 0
    // or above 100 would let the first through, as comparisons with it are false.
    for (const char* value : {"0 / 0", "-0.5", "100.5", "math.huge"}) {
      EXPECT_THAT(error(fmt::format(fmt::runtime(setter), value)),
                  testing::AllOf(testing::HasSubstr(member), testing::HasSubstr("time scale must be from 0 to 100")))
          << setter << " " << value;
    }
    // The limits are allowed, and the last value puts the scale back to 1, which the checks after
    // the loop rely on.
    for (const char* value : {"0", "100", "1"}) EXPECT_EQ(error(fmt::format(fmt::runtime(setter), value)), "");
  }
  EXPECT_EQ(Lua<double>("return Engine.Time.timeScale * battle.TimeScale * battle.LastTimeScale"), 1);
  EXPECT_EQ(GameManager::Ins()->timeScale(), 1) << "a refused scale keeps the one before";

  // Delays refuse only what is not a number; negative and infinite ones are accepted.
  for (const auto& [setter, member] : delays) {
    EXPECT_THAT(error(fmt::format(fmt::runtime(setter), "0 / 0")),
                testing::AllOf(testing::HasSubstr(member), testing::HasSubstr("a delay must be a number of seconds")))
        << setter;
    for (const char* value : {"-1", "0", "math.huge"}) EXPECT_EQ(error(fmt::format(fmt::runtime(setter), value)), "");
  }

  // What native code sets, which scripts reach through the battle's scale.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const float scale : {nan, -1.0F, 101.0F}) {
    EXPECT_THROW(caster->GetActorRoot()->SetTimeScale(scale), engine::Error);
    EXPECT_THROW(delayed.SetTimeScale(scale), engine::Error);
  }
  EXPECT_EQ(delayed.TimeScale, 1);
}

TEST_F(Battle, ItsEndDropsHeroesAndEffectsAndKeepsTheClock) {
  Begin();
  Lua("battle:SetTimeScale(2) battle:PrepareGameEffects({'spark'}) battle:PreloadLoadActionResources(nil)");
  const Ref<SceneObject> bolt = fight().SpawnEmitEffect(Spark(9), "Hand", foe(), "Hand", 1);
  Lua("battle:UnInit() battle:Tick(0.5)");
  // After UnInit the tick still moves the clock on but not the bolt, which stays at the hand where
  // it began, (0, 1, 0).
  EXPECT_TRUE(Near(bolt->transform().position(), Vector3(0, 1, 0)));
  EXPECT_TRUE(Lua<bool>("return battle.Time == 0.5 and battle.TimeScale == 2 and #actors.GameActors == 0"));
  EXPECT_EQ(GameManager::Ins()->timeScale(), 1);
  Step(2);
  EXPECT_FALSE(bolt);
}

TEST_F(Battle, ScriptsSeeTheManagerAsOneSingletonWithItsClockReadOnly) {
  Begin();
  // The rows run in order on one manager. SetTimeScaleNoLast changes the current scale and leaves
  // LastTimeScale at 2, and Tick(1) adds a full second although the scale is 0.5.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"local H = Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr H.CreateInstance() "
       "return tostring(H.Ins == battle and Game.Battle.Mgr.BattleMgr.Ins == battle and H.HasInstance())",
       "true"},
      {"return Game.Battle.Mgr.BattleMgr.BattleAudioPath .. battle.BattleAudioPath",
       "Sounds/Aud_Battle/Sounds/Aud_Battle/"},
      {"battle:Init() battle:SetTimeScale(2) battle:SetTimeScaleNoLast(0.5) battle:Tick(1) "
       "return battle.Time .. ' ' .. battle.TimeScale .. ' ' .. battle.LastTimeScale",
       "1 0.5 2"},
      {"battle.AttackSide, battle.DefenseSide = battle.DefenseSide, battle.AttackSide "
       "return battle.AttackSide.gameObject.name",
       "Defense"},
  };
  for (const auto& [script, result] : cases) EXPECT_EQ(Lua<std::string>(script), result) << script;
  for (const std::string_view member : {"Time", "TimeScale", "LastTimeScale", "BattleAudioPath"})
    EXPECT_THAT(LuaError(fmt::format("battle.{} = 1", member)), testing::HasSubstr("read-only")) << member;
  Lua("battle:UnInit()");
}

TEST_F(Battle, EachEffectEventPutsItsEffectInItsPlace) {
  const std::string spark = Text("effectName", "spark");
  // The events start 0.5 s apart and last 0.3 s, so the pooled instance is back before the next
  // one needs it.
  Begin(
      On("EffectNormal", 0, 0.3F, spark + Slot("targetId", 5) + Text("attachName", "Hand")) +
      On("EffectEmit", 0.5, 0.3F,
         spark + Slot("emitId", 0) + Text("emitName", "Hand") + Slot("targetId", 5) + Text("targetName", "Hand") +
             Number("flyTime", 2)) +
      On("EffectScene", 1, 0.3F, spark + Text("targetSide", "A") + R"(<vector3 name="localPos" x="1" y="0" z="0"/>)") +
      On("EffectSceneEmit", 1.5, 0.3F,
         spark + Slot("emitId", 5) + Text("emitName", "Hand") + Text("targetSide", "A") +
             R"(<vector3 name="targetOffset" x="0" y="1" z="2"/>)") +
      On("EffectLink", 2, 0.3F,
         spark + Slot("fromId", 5) + Text("fromName", "Hand") + Slot("toId", 0) + Text("toName", "Hand") +
             Number("distanceScale", 0.5)));
  Lua("Attack()");
  Step();
  // One instance serves them all, so what a flight left in it must not move it later.
  const Ref<SceneObject> effect = SceneObject::Find("spark(Clone)");
  // In turn: the target's hand; a flight from z = 0 to 4 in 2 s, at 1 after 0.5 s; the attackers'
  // side moved by 1 in x; a flight from 4 towards 12, the emitter's own side at 10 plus the offset
  // of 2, halfway at 8; and the target's hand again, where the link starts.
  for (const Vector3 expected : {Vector3(0, 1, 4), {0, 1, 1}, {1, 0, -10}, {0, 1, 8}, {0, 1, 4}}) {
    ASSERT_TRUE(effect->activeSelf());
    battle().Tick(0.5F);
    EXPECT_TRUE(Near(effect->transform().position(), expected));
    Step(3);
    EXPECT_FALSE(effect->activeSelf());
    Step(2);
  }
  EXPECT_TRUE(Near(effect->transform().forward(), Vector3::back()));
  // The ray is stretched to the distance times distanceScale: 4 * 0.5 = 2.
  EXPECT_TRUE(Near(effect->transform().Find("Ray")->localScale(), Vector3(1, 1, 2)));
}

TEST_F(Battle, ListedEffectsPauseAndStopTogetherButAScriptsOwnStays) {
  Begin();
  const SceneObject& attached = *fight().SpawnNormalEffect(Spark(0.2F), "Hand", true);
  const SceneObject& left = *fight().SpawnNormalEffect(Spark(), "Hand", false);
  // AddEffect gives the script an effect outside the component's list, so pausing and stopping
  // pass it by until the script recycles it.
  const SceneObject& hanging =
      *Lua("aura = hero1:AddEffect('', 'spark', 'Hand', 0) return aura").AsObject<SceneObject>();
  // Moving the caster separates the two: the attached effect follows the hand, the other stays
  // where it was put.
  caster->transform().setPosition({5, 0, 0});
  EXPECT_TRUE(Near(attached.transform().position(), Vector3(5, 1, 0)));
  EXPECT_TRUE(Near(left.transform().position(), Vector3(0, 1, 0)));

  fight().PauseEffects(true);
  EXPECT_TRUE(ParticlesOf(attached).isPaused() && !ParticlesOf(hanging).isPaused());
  fight().StopEffects();
  EXPECT_TRUE(!attached.activeSelf() && !left.activeSelf() && hanging.activeSelf());

  // Recycling twice must put the instance in the pool once. Otherwise two of the four spawns below
  // could get the same object and the set would hold fewer than 4.
  Lua("hero1:RecycleEffect(aura) hero1:RecycleEffect(aura) hero1:RecycleEffect(nil)");
  std::set<const SceneObject*> reused;
  for (int i = 0; i < 4; ++i) reused.insert(fight().SpawnSceneEffect(Spark(), "A"));
  EXPECT_EQ(reused.size(), 4);
  Step(5);
  EXPECT_TRUE(attached.activeSelf()) << "its first life's timer was cancelled";
}

TEST_F(Battle, ASpawnWithoutAPointGivesItsInstanceBack) {
  Begin();
  SceneObject* only = fight().SpawnSceneEffect(Spark(), "A");
  // Leaves one instance in the pool. A failed spawn below that takes it has to return it, or the
  // last spawn would get a new one.
  fight().StopEffects();
  caster->mCampType = ActorCampType::None;
  EXPECT_FALSE(fight().SpawnEmitEffect(Spark(), "", foe(), "Hand", 1));
  EXPECT_FALSE(fight().SpawnLinkEffect(Spark(), "Hand", foe(), "", 1));
  EXPECT_FALSE(fight().SpawnSceneEmitEffect(Spark(), "A", {}, "Hand", 1));
  EXPECT_EQ(fight().SpawnSceneEffect(Spark(), "A"), only);
}

TEST_F(Battle, ZeroTimesAndDistancesLeaveTransformsSound) {
  Begin();
  const ActorRoot& self = *caster->GetActorRoot();
  const SceneObject& instant = *fight().SpawnEmitEffect(Spark(), "Hand", foe(), "Hand", 0);
  const SceneObject& still = *fight().SpawnEmitEffect(Spark(), "Hand", self, "Hand", 0);
  EXPECT_TRUE(fight().SpawnLinkEffect(Spark(), "Hand", self, "Hand", 1));
  battle().Tick(0);
  battle().Tick(0.001F);
  EXPECT_TRUE(Near(instant.transform().position(), Vector3(0, 1, 4)));
  EXPECT_TRUE(Near(still.transform().position(), Vector3(0, 1, 0)));

  for (const float time : {0.0F, 0.2F}) {
    fight().MovingDir({}, time, 0);
    Step();
    fight().MovingTo(self, time, 1);
    Step();
    fight().MovingBack(time);
    Step();
  }
  fight().MovingTo(foe(), 0, 0);
  Step(2);
  // NaN is equal to nothing, so the exact comparison also catches a position spoilt by a division
  // by zero.
  EXPECT_EQ(place(), Vector3());
}

TEST_F(Battle, DeathDissolvesHidesAndCanBeUndone) {
  Begin();
  Renderer& body = *caster->GetAllRenderlist().at(0);
  Lua("hero1:DoDead()");  // before the figure's first frame
  const Material* dissolve = body.sharedMaterial();
  EXPECT_EQ(dissolve->shader(), battle().DeathDissolve->shader());
  // The threshold climbs to 1 in 2000 ms, so each 500 ms adds 0.25. At 1 the renderer is still on,
  // and the next frame hides it.
  for (const float threshold : {0.25F, 0.5F, 0.75F, 1.0F}) {
    registry().UpdateLogic(500);
    EXPECT_EQ(dissolve->GetFloat("_Threshold"), threshold);
    EXPECT_TRUE(body.enabled());
  }
  Step();
  EXPECT_FALSE(body.enabled());

  Lua("hero1:ResetDead()");
  EXPECT_TRUE(body.enabled());
  EXPECT_NE(body.sharedMaterial()->shader(), dissolve->shader());
  Lua("hero1:DoDead()");
  EXPECT_EQ(body.sharedMaterial(), dissolve);
  EXPECT_EQ(dissolve->GetFloat("_Threshold"), 0);

  // 2.5 s is enough to hide the figure once more; recycling has to show it again, or the pool
  // would hand out an invisible one.
  Step(25);
  caster->OnRecycle();
  EXPECT_TRUE(body.enabled());
}

TEST_F(Battle, WithoutTheDissolveMaterialTheDeadKeepTheirLooksAndStillVanish) {
  Begin("", false);
  Renderer& body = *caster->GetAllRenderlist().at(0);
  const auto* own = body.sharedMaterial()->shader();
  // Two deaths show that the material is looked for, and reported, each time and not given up
  // after the first failure.
  for (int death = 0; death < 2; ++death) {
    Lua("hero1:DoDead()");
    EXPECT_EQ(TakeLogged("There is no bundle named \"_Shader/\""), 1);
    TakeLogged("GetRealAssetPath Error:>>_shader.bundle");
    EXPECT_EQ(body.sharedMaterial()->shader(), own);
    registry().UpdateLogic(2000);
    EXPECT_TRUE(body.enabled());
    registry().UpdateLogic(1);
    EXPECT_FALSE(body.enabled());
    Lua("hero1:ResetDead()");
    EXPECT_TRUE(body.enabled());
  }
  EXPECT_FALSE(battle().DeathDissolve);
}

TEST_F(Battle, SoundsPlayByARepeatableDrawAndStop) {
  Begin(On("SoundPlay", 0, 0, Slot("targetId", 0) + Text("clipName", "clang") + Slot("probable", 500)) +
        On("SoundStop", 0.2F, 0, Slot("targetId", 0)));
  const engine::AudioSource& voice = *caster->GetComponent<engine::AudioSource>();
  std::set<bool> outcomes;
  for (int seed = 1; seed <= 8; ++seed) {
    // The draw is foretold by seeding, drawing in the same range, and seeding again, so that the
    // action's own draw repeats it. With probable at 500 the sound plays on a draw of up to 500.
    Util::ResetSeed(seed);
    const bool plays = Util::Random(1000U) <= 500;
    outcomes.insert(plays);
    Util::ResetSeed(seed);
    Lua("Attack()");
    Step();
    EXPECT_EQ(voice.isPlaying(), plays);
    Step(2);
    EXPECT_FALSE(voice.isPlaying());
  }
  // Both outcomes have to turn up among the 8 seeds, or one branch would go untested.
  EXPECT_EQ(outcomes.size(), 2);
}

}  // namespace
}  // namespace game
