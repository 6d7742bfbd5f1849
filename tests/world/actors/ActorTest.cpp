/*
 * Checks the life of an actor record: spawning attaches one to a scene object and lists it in the
 * registry, handles refer to it, and recycling, respawning, clearing or destroying the object ends
 * it so that its handles turn invalid. Scripts and native code work on the same records, so tests
 * often act through Lua and look at the result from C++. The later tests cover what a record
 * drives: attach points, clips, the notice of a missing model and shadow values.
 */
#include "core/log/DebugLog.h"
#include "framework/pools/CInstancePool.h"
#include "world/HeroTest.h"
#include "world/actors/AnimaComponent.h"
#include "world/actors/ShadowEffectComponent.h"
#include "world/actors/SoundComponent.h"
#include "world/battle/FightComponent.h"

namespace game {
namespace {

using support::TakeLogged;

class Actors : public HeroTest {
 protected:
  Actors() { Start(); }

  // None of the pointers on the way is checked: the actor must be spawned, and its model must have
  // this clip.
  static engine::AnimationState& Clip(const ActorBehaviour& actor, std::string_view name) {
    return *actor.GetActorRoot()->ActorMeshAnimation()->GetState(name);
  }
};

TEST_F(Actors, EachTypeGetsItsNameAndComponents) {
  SetGlobal("a", &Figure());
  SetGlobal("b", &Figure());
  SetGlobal("c", &Figure());
  Lua(R"(a:SpawnHero(a.Obj, 0, "knight", Game.Logic.ActorCampType.Defense, 3, Game.Logic.ActorBodyType.Fairy)
         b:SpawnNpc(b.Obj, 700, "cook")
         c:SpawnUiModel(c.Obj, 700, "doll"))");

  const std::vector<ActorHandle> all = registry().GameActors;
  ASSERT_EQ(all.size(), 3);
  EXPECT_EQ(all[0]->Name + all[1]->Name + all[2]->Name, "h_knight[0]n_cook[700]u_doll[700]");
  EXPECT_EQ(all[0]->ObjLinker->mActorId, all[0]->ObjId);
  // ObjId grows with each spawn and is separate from the actor ID, which two actors may share, as
  // 700 does here.
  EXPECT_LT(all[0]->ObjId, all[1]->ObjId);
  EXPECT_TRUE(all[0]->FightControl && all[1]->SoundControl && all[2]->AnimaControl);
  EXPECT_FALSE(all[1]->FightControl || all[2]->FightControl);
  // With two actors numbered 700 the lookup returns the one spawned first.
  EXPECT_TRUE(Lua<bool>("return actors:GetActorByActorId(700) == b:GetActorHandle()"));
  // A failed lookup gives an invalid handle, not nil, so scripts can ask for isValid straight
  // away.
  EXPECT_FALSE(Lua<bool>("return actors:GetActor(0).isValid or actors:SpawnActor(nil).isValid"));

  // Clearing the battle ends the hero's record and leaves the NPC and the UI model.
  Lua("actors:ClearBattleActors()");
  EXPECT_TRUE(Lua<bool>("return a:GetActorRoot() == nil and #actors:GetAllActorBehaviour() == 2"));
  Lua("actors:DestroyActorByActorId(700)");
  EXPECT_TRUE(registry().GameActors.empty());
  // The behaviour outlives its record; these calls then do nothing and answer false.
  EXPECT_FALSE(Lua<bool>("a:PlayIdle() a:DoDead() return a:IsHasAnim('idle') or a:AttackBySkillID('s', 'a', 1, {})"));
}

TEST_F(Actors, ScriptsReachTheRestOfTheActorAndTheRegistryByName) {
  const ActorBehaviour& hero = Hero(1);
  SetGlobal("npc", &Figure());
  Step();
  // The rows share one Lua state and run in order: the NPC is spawned in one, recycled in the next
  // and attached again after that, so moving a row changes what later ones find.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"local L = Game.Logic return L.ActorTypeDef.Actor_Type_None .. L.ActorTypeDef.Actor_Type_Npc .. "
       "L.ActorTypeDef.Actor_Type_Hero .. L.ActorTypeDef.Actor_Type_UiModel .. L.ActorCampType.None .. "
       "L.ActorCampType.Attack .. L.ActorCampType.Defense .. L.ActorBodyType.None .. L.ActorBodyType.Hero .. "
       "L.ActorBodyType.Fairy",
       "0123012012"},
      {"local H = Game.Helper.Singleton_Game_Logic_GameObjMgr H.CreateInstance() "
       "return tostring(H.Ins == actors and Game.Logic.GameObjMgr.Ins == actors and H.HasInstance())",
       "true"},
      {"hero1.mPos, hero1.mShape = 4, 'giant' return hero1.mPos .. hero1.mShape .. hero1.mActorType", "4giant2"},
      {"return tostring(hero1.Obj == hero1.gameObject and #hero1:GetAllRenderlist())", "1"},
      {"hero1:PlayQueuedAnim('run') hero1:StopAnim() return tostring(hero1:IsPlayAnim('run'))", "false"},
      {"hero1:UpdateOriginalPos(Engine.Vector3.New(1, 2, 3)) hero1:CustumLateUpdate() hero1:OnCreate() hero1:OnGet() "
       "return tostring(hero1:GetActorRoot() ~= nil)",
       "true"},
      {"npc:SpawnNpc(npc.Obj, 9, 'cook') hero1:SetSoundVolume(0.5) actors:UpdateLogic(100) actors:SetTimeScale(1) "
       "return actors:GetActorByActorId(9).Name",
       "n_cook[9]"},
      {"local h = npc:GetActorHandle() npc:ReattachActor() local same = npc:GetActorHandle() == h "
       "npc:OnRecycle() return tostring(same and not h.isValid and npc:GetActorRoot() == nil)",
       "true"},
      {"local h = npc:AttachActorRoot(nil) actors:AddActor(h) "
       "return tostring(h.isValid and h.ObjLinker == npc and #actors.GameActors)",
       "3"},
      {"npc:DetachActorRoot() actors.GameActors = {hero1:GetActorHandle()} "
       "return tostring(#actors:GetAllActorBehaviour())",
       "1"},
  };
  for (const auto& [script, result] : cases) EXPECT_EQ(Lua<std::string>(script), result) << script;
  EXPECT_EQ(hero.GetActorRoot()->FightControl->OriginalPos, Vector3(1, 2, 3));
  EXPECT_EQ(hero.GetActorRoot()->SoundControl->MainVoice(), 0.5F);
  EXPECT_EQ(registry().GameActors.front(), hero.GetActorHandle());
}

TEST_F(Actors, AReleasedRecordsEntryNeverTicksItsNextUser) {
  SceneObject& pooled = *CInstancePool::Ins()->GetInstance("heroes/", "Hero");
  ActorBehaviour& first = *pooled.GetComponent<ActorBehaviour>();
  first.SpawnNpc(&pooled, 1, "cook");
  const ActorRoot* record = first.GetActorRoot();
  CInstancePool::Ins()->Recycle(&pooled);

  ActorBehaviour& second = Hero(2);
  // The freed record is handed out again at the same address; without that the test would show
  // nothing.
  ASSERT_EQ(second.GetActorRoot(), record);
  // 10 units in 1 s is 1 unit in a frame of 0.1 s. An entry left from the first actor would tick
  // the shared record again and carry it to 2.
  record->FightControl->MovingDir(Vector3::forward(), 1, 10);
  Step();
  EXPECT_FLOAT_EQ(second.transform().position().z, 1);
  EXPECT_EQ(registry().GameActors.size(), 1);
  EXPECT_FALSE(registry().GetActorByActorId(1));
}

TEST_F(Actors, ARecordEndsWithASecondSpawnOrWithItsObject) {
  ActorBehaviour& hero = Hero(1);
  const ActorHandle first = hero.GetActorHandle();
  hero.SpawnNpc(&hero.gameObject(), 2, "cook");
  const ActorHandle second = hero.GetActorHandle();
  EXPECT_FALSE(first);
  EXPECT_EQ(registry().GetAllActorBehaviour().size(), 1);

  hero.gameObject().DestroyImmediate();
  EXPECT_FALSE(second);
  EXPECT_TRUE(registry().GameActors.empty());

  SceneObject& neverActive = Spawn(R"({"name": "Hidden", "active": false, "components": [{"type": "ActorBehaviour"}],
                                       "children": [{"name": "Actor"}]})");
  const ActorHandle third = registry().SpawnActor(&neverActive);
  neverActive.DestroyImmediate();
  // The behaviour never woke, so the handle is checked a frame after the destruction instead of
  // straight after it.
  Step();
  EXPECT_FALSE(third);
}

TEST_F(Actors, ARestartBuildsANewRegistry) {
  const Ref<SceneObject> hero = Hero(1).gameObject();
  Restart();
  EXPECT_FALSE(registry().GetActorByActorId(1));
  // The object outlives the restart, though the new registry does not know its actor. Destroying
  // the object must still end the handle.
  const ActorHandle left = ActorHelper::GetActorRoot(hero);
  hero->DestroyImmediate();
  EXPECT_FALSE(left);
}

TEST_F(Actors, AttachPointsComeFromTheReferenceThenTheTreeThenTheRoot) {
  const ActorBehaviour& hero = Hero(1);
  // The Head found is the one directly under the root, which the Reference names, and not its
  // namesake under Actor.
  EXPECT_EQ(hero.GetAttachPoint("Head"), hero.transform().Find("Head").get());
  EXPECT_EQ(hero.GetAttachPoint("Hand"), hero.transform().Find("Actor/Hand").get());
  EXPECT_EQ(hero.GetAttachPoint("Tail"), &hero.transform());
  EXPECT_TRUE(Lua<bool>("return hero1:GetAttachPoint('') == nil and hero1:GetAttachPoint(nil) == nil"));
}

TEST_F(Actors, IdleLoopsByDefaultUnderAClipThatPlaysOnce) {
  const ActorBehaviour& hero = Hero(1);
  Step();
  Lua("hero1:PlaySkill2() hero1:PlayFly1()");
  Step(5);
  // Clips last 1 s, or 10 frames: after 5 the skill still plays over idle, and after 25 it has
  // ended while idle loops on.
  EXPECT_TRUE(Lua<bool>("return hero1:IsPlayAnim('skill11') and hero1:IsPlayAnim('idle')"));
  Step(20);
  EXPECT_TRUE(Lua<bool>("return not hero1:IsPlayAnim('skill11') and hero1:IsPlayAnim('idle')"));

  Lua("hero1:PlayIdle()");
  EXPECT_EQ(Clip(hero, "idle").time(), 0);
}

TEST_F(Actors, AClipKeepsTheSpeedItWasLastGiven) {
  const ActorBehaviour& hero = Hero(1);
  Lua("hero1:SetAnimSpeed(0) hero1:PlayWalk()");
  Step(2);
  EXPECT_EQ(Clip(hero, "run").time(), 0);
  Lua("hero1:CrossFadeAnim('run', 0, Engine.PlayMode.StopAll, 2)");
  Step(2);
  // Two frames of 0.1 s at speed 2 advance the clip by 0.4 s.
  EXPECT_FLOAT_EQ(Clip(hero, "run").time(), 0.4F);
}

TEST_F(Actors, AMissingModelIsReportedUntilItIsThere) {
  SceneObject& bare = Spawn(R"({"name": "Bare", "components": [{"type": "ActorBehaviour"}]})");
  SetGlobal("bare", bare.GetComponent<ActorBehaviour>());
  Lua("bare:SpawnNpc(bare.Obj, 1, '') bare:IsHasAnim('idle') bare:IsPlayAnim('idle')");
  EXPECT_EQ(TakeLogged("Bare Actor挂点找不到"), 2);

  // The model is looked for again while it is missing, so one moved in from another figure is
  // found.
  Figure().transform().Find("Actor")->SetParent(&bare.transform());
  EXPECT_TRUE(Lua<bool>("return bare:IsHasAnim('idle')"));
}

TEST_F(Actors, TheNoticeOfAMissingModelMayDestroyTheActorBeingSpawned) {
  // In debug mode the notice also reaches GameApp.PopNotify, and that is how the script gets to
  // run in the middle of the spawn.
  DebugLog::mIsDebug() = true;
  SetGlobal("bare",
            Spawn(R"({"name": "Bare", "components": [{"type": "ActorBehaviour"}]})").GetComponent<ActorBehaviour>());
  Lua(R"(function GameApp.PopNotify() bare:DetachActorRoot() end
         bare:SpawnHero(bare.Obj, 1, "", 1, 0, 1))");
  EXPECT_EQ(TakeLogged("Actor挂点找不到"), 1);
  EXPECT_TRUE(registry().GameActors.empty());
  EXPECT_TRUE(Hero(2).GetActorRoot()->FightControl);
}

TEST_F(Actors, AShadowComponentFeedsTheActorsOwnMaterials) {
  const ActorBehaviour& hero = Hero(1, {1, 2, 3});
  ActorRoot& record = *hero.GetActorRoot();
  record.CreateLogicComponent<ShadowEffectComponent>(record.ShadowEffectControl);
  hero.SetShadowEffectLight(&SceneObject::New("Sun").transform());
  Step(2);
  const Material& own = *hero.GetMaterialsByName("Body")->at(0);
  EXPECT_EQ(own.GetVector("_WorldPos"), Vector4(1, 2, 3, 0));
  EXPECT_EQ(own.GetVector("_ShadowProjDir"), Vector4(0, 0, 1, 0));
  // The values go to the actor's own copy of the material; written to the shared asset they would
  // show on other objects that use it.
  EXPECT_FALSE(ResourceManager::Ins()->LoadMaterial("heroes", "skin")->HasProperty("_WorldPos"));
}

}  // namespace
}  // namespace game
