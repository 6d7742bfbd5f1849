/*
 * Writes small action files, has the action manager load or play them, and checks the resulting
 * tracks, events and log lines. Sampler is an event with fields of several kinds, and the fixture
 * registers it so that a track can name it in a file. Play returns the loaded action, whose first
 * track then gives its events back as Sampler. TakeLogged takes the messages it counts out of the
 * log, so the order of those checks matters.
 */
#include "actions/ActionTest.h"
#include "actions/timeline/TickEvent.h"
#include "framework/resources/ResourceManager.h"

namespace game {
namespace {

using support::TakeLogged;
using testing::ElementsAre;
using testing::Pair;

enum class Mood { Calm, Angry };

struct Sampler : TickEvent {
  static void Describe(meta::Class<Sampler, TickEvent>& c) {
    meta::Enum<Mood::Calm, Mood::Angry>();
    DescribeEvent(c, "Test");
    c.Field<&Sampler::number>("number", Saved);
    c.Field<&Sampler::slot>("slot", Saved);
    c.Field<&Sampler::mood>("mood", Saved);
    c.Field<&Sampler::turn>("turn", Saved);
    c.Field<&Sampler::points>("points", Saved);
    // The asset marks decide where a text turns up: next is listed among both the associated
    // actions and the associated resources, sounds among the resources alone.
    c.Field<&Sampler::next>("next", Saved).With(AssetReference{AssetRefType::Action});
    c.Field<&Sampler::sounds>("sounds", Saved).With(AssetReference{AssetRefType::Sound});
  }

  float number = 1;
  int slot = -1;
  Mood mood = Mood::Calm;
  Quaternion turn;
  std::vector<VInt3> points;
  std::string next;
  std::vector<std::string> sounds;
};

struct ActionFiles : ActionTest {
  ActionFiles() { meta::Register<Sampler>(); }

  // Looks in the first track alone; index counts the events by time, not by their place in the
  // file. The cast throws if the event has another type.
  static const Sampler& EventOf(ActionHandle action, int index) {
    return dynamic_cast<Sampler&>(*action->GetTrack(0)->GetEvent(index));
  }
};

TEST_F(ActionFiles, FieldsTakeTheTracksDefaultsThenTheirOwnValuesThenTheirParameters) {
  Write("a", 0.0035, TrackOf("Sampler", R"(
    <Event time="0.0025">
      <FLOAT name="number" value="3" useRefParam="TRUE" refParamName="whole"/>
      <TemplateObject name="slot" id="1" useRefParam="true" refParamName="whole"/>
      <Enum name="mood" value="Angry"/>
      <EulerAngle name="turn" x="0" y="90" z="0"/>
      <Array name="points" type="Vector3i"><a x="1" y="2" z="3"/></Array>
      <Array name="sounds" type="string"><a value="hit &amp; run"/></Array>
    </Event>
    <Event time="0"/>
    <Float name="number" value="2"/><String name="next" value="b"/>)"),
        R"(<RefParamList><Int name="whole" value="7"/><Int name="whole" value="8"/><Array/></RefParamList>)");
  const ActionHandle action = Play("a");
  // Seconds become whole milliseconds, and a half goes to the even neighbour: 3.5 gives 4 here,
  // while 2.5 gives 2 for the event below.
  EXPECT_EQ(action->length, 4);
  EXPECT_EQ(EventOf(action, 0).number, 2);
  const Sampler& event = EventOf(action, 1);
  EXPECT_EQ(event.time, 2);
  // Both fields name the parameter whole, yet number, marked "TRUE", keeps its own 3, while slot,
  // marked "true", swaps its 1 for 7, the first of the two values with that name.
  EXPECT_EQ(event.number, 3);
  EXPECT_EQ(event.slot, 7);
  EXPECT_EQ(event.mood, Mood::Angry);
  EXPECT_NEAR((event.turn * Vector3::forward()).x, 1, 1e-5);
  EXPECT_THAT(event.points, ElementsAre(VInt3(1, 2, 3)));
  EXPECT_THAT(action->GetAssociatedActions(), ElementsAre(Pair("b", true)));
  EXPECT_THAT(action->GetAssociatedResources(), ElementsAre(Pair("b", true), Pair("hit & run", true)));

  action->Stop(true);
  Write("b", 1, TrackOf("Sampler", R"(<Event time="0"/>)"));
  // The stop gave the event back for reuse, so this play gets the same object. The slot and points
  // it held must be back at their defaults.
  const Sampler& reused = EventOf(Play("b"), 0);
  ASSERT_EQ(&reused, &event);
  EXPECT_TRUE(reused.slot == -1 && reused.points.empty());
}

TEST_F(ActionFiles, WhatIsUnknownIsReportedAndLeftOut) {
  Write("a", 1,
        TrackOf("Nothing", "") + TrackOf("TickEvent", "") + TrackOf("Engine.Transform", "") +
            TrackOf("ZUB.Sampler", R"(<Event time="0"><Int name="size"/><Long name="slot"/>
                                              <Array name="points" type="long"/></Event>)"));
  EXPECT_EQ(Play("a")->GetTrackCount(), 1);
  EXPECT_EQ(TakeLogged("Invalid event type \"ZUB.Nothing\"!"), 1);
  EXPECT_EQ(TakeLogged("Invalid event type"), 2);
  EXPECT_EQ(TakeLogged("Field \"Sampler.size\" doesn't exist!"), 1);
  EXPECT_EQ(TakeLogged("Invalid field type \"long\"!"), 1);

  WriteFile("other", "<Other><Action/></Other>");
  EXPECT_EQ(Play("other")->length, 5000);
}

TEST_F(ActionFiles, AMalformedFileIsNotCachedAndEveryRequestNamesTheFault) {
  const std::pair<const char*, const char*> faults[] = {
      {"\n<Event/>", "Loading \"a\" failed: <Event> in line 2: \"time\" is missing"},
      {R"(<Event time="nan"/>)", "\"time\" cannot be \"nan\""},
      {R"(<Event time="0"><Int name="number" value="1"/></Event>)", "<Int> in line 1: the field number does not hold"},
      {R"(<Event time="0"><Enum name="mood" value="angry"/></Event>)", "<Enum>"},
      {R"(<Condition id="0" status="true"/><Condition id="0" status="false"/>)", "<Condition>"},
      {"<Event>", "Load xml Exception for action name = a, exception = "}};
  for (const auto& [content, report] : faults) {
    Write("a", 1, TrackOf("Sampler", content));
    EXPECT_FALSE(manager().LoadActionResource("a"));
    // A failed load leaves nothing behind, so the second request reads the file and reports again;
    // a remembered failure would be logged once.
    EXPECT_FALSE(manager().LoadActionResource("a"));
    EXPECT_EQ(TakeLogged(report), 2) << content;
  }
}

TEST_F(ActionFiles, FilteringByAnObjectSeesOnlyTheSlotsThatAreNotTemporary) {
  Write("a", 1, "", R"(<TemplateObjectList><o objectName="hero" id="1" isTemp="false"/><o objectName="fx" id="0"/>
                       </TemplateObjectList>)");
  const Ref<SceneObject> object = SceneObject::New();
  // The place in the list is the object id: here the object sits in slot 1, hero. The next play
  // puts it in slot 0, fx, which has no isTemp and counts as temporary.
  const ActionHandle asHero = Play("a", {nullptr, object});
  Play("a", {object});
  EXPECT_THAT(manager().FilterActionsByGameObject(object, "hero").actionSet, ElementsAre(asHero));
  EXPECT_TRUE(manager().FilterActionsByGameObject(object, "fx").actionSet.empty());
  EXPECT_EQ(manager().LoadActionResource("a")->TemplateObjectIds().size(), 2U);
}

TEST_F(ActionFiles, ComeFromTheirBundleEvenAfterItWasClosed) {
  const char* xml = "\xEF\xBB\xBF<Project><Action length='2' loop='true'/></Project>";
  Pack({{"assets/action_datas/Slash.xml", xml}, {"assets/action_datas/Stab.xml", xml}});
  manager().SetResLoader(nullptr);
  manager().Initialize();
  EXPECT_EQ(Play("Slash")->length, 2000);
  ResourceManager::Ins()->UnloadAssetBundleImmediately("action_datas.bundle");
  // Stab was not played before the bundle was unloaded, so it cannot come from an earlier load of
  // that action.
  EXPECT_TRUE(Play("Stab")->loop);
  EXPECT_FALSE(manager().LoadActionResource("Kick"));
  EXPECT_EQ(TakeLogged(":Kick.xml"), 1);
}

}  // namespace
}  // namespace game
