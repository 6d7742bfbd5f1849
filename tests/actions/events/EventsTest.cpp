/*
 * Plays small actions written as XML and checks what their events do to scene objects, to other
 * tracks and to other actions. The fixture's builders nest: Set and List make fields, One wraps
 * them in a track with one event, and Run writes the file, plays it and advances 100 ms. Objects
 * passed to Run fill the action's slots from 0, and the ids in the fields refer to those slots;
 * track ids count the tracks in the order they are joined. Time moves only as the tests call for
 * it, so the expected results depend on the sums of these steps. Several tests keep a handle,
 * which turns false once its action has ended.
 */
#include <climits>

#include "actions/ActionTest.h"
#include "actions/curves/CurvlHelper.h"
#include "actions/events/ActionHelper.h"
#include "actions/events/ModifyTransform.h"
#include "actions/events/SlotEvents.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/Mutator.h"
#include "support/Near.h"

namespace game {
namespace {

using support::Near;

class EventsTest : public ActionTest {
 protected:
  // An action of 100 seconds without tracks: within these tests it ends only when something stops
  // it.
  EventsTest() { Write("idle", 100, ""); }

  /// A track of one event.
  static std::string One(std::string_view type, std::string_view fields, double time = 0, double length = 0.5) {
    return TrackOf(type, fmt::format(R"(<Event time="{}" length="{}">{}</Event>)", time, length, fields));
  }
  static std::string Set(std::string_view tag, std::string_view name, const auto& value) {
    return fmt::format(R"(<{} name="{}" value="{}"/>)", tag, name, value);
  }
  static std::string Set(std::string_view name, Vector3 v) {
    return fmt::format(R"(<Vector3 name="{}" x="{}" y="{}" z="{}"/>)", name, v.x, v.y, v.z);
  }
  // The items carry an empty name, since only the array itself is a field of the event.
  static std::string List(std::string_view type, std::string_view name, const std::vector<std::string>& values) {
    std::string items;
    for (const std::string& value : values) items += Set(type, "", value);
    return fmt::format(R"(<Array name="{}" type="{}">{}</Array>)", name, type, items);
  }

  /// Plays the tracks for 100 ms.
  ActionHandle Run(const std::string& tracks, const std::vector<Ref<SceneObject>>& objects = {}) {
    Write("test", 1, tracks);
    const ActionHandle action = Play("test", objects);
    Advance(100);
    return action;
  }

  // Copies the list, so a test may stop actions while it holds the result. A parent comes before
  // the sub-action it started.
  static std::vector<ActionHandle> Running() {
    std::vector<ActionHandle> actions;
    manager().running().CopyTo(actions);
    return actions;
  }

  SceneObject& a = SceneObject::New("a");
  SceneObject& b = SceneObject::New("b");
  SceneObject& c = SceneObject::New("c");
};

TEST_F(EventsTest, ASubActionLastsAsLongAsItsEventAndNeverStopsItsSuccessorInThePool) {
  const std::string sub =
      One("PlaySubAction", Set("String", "actionName", "idle") + List("Int", "gameObjectIds", {"1"}));
  const ActionHandle parent = Run(sub, {a, b});
  const ActionHandle child = Running().at(1);
  // The id list chooses from the parent's slots: its slot 1 becomes slot 0 of the child.
  EXPECT_EQ(child->GetGameObject(0).get(), &b);
  // Brings the parent to 600 ms, past the end of its event at 500 but short of its own end at
  // 1000. The child would have lasted 100 seconds.
  Advance(500);
  EXPECT_FALSE(child);
  parent->Stop(true);

  Run(sub, {a, c});
  const ActionHandle second = Running().at(1);
  EXPECT_EQ(second->GetGameObject(0).get(), &c);
  second->Stop(true);
  const ActionHandle stranger = Play("idle");
  // The rest proves something only if the new action has taken over the pooled handle of the
  // stopped one.
  ASSERT_EQ(stranger.handle(), second.handle());
  // Passes the end of the event that started the second child. It must notice that its child is
  // gone and leave the new holder of the handle alone.
  Advance(500);
  EXPECT_TRUE(stranger);
}

TEST_F(EventsTest, StopActionHandsWhatItObtainedToTheFollowUp) {
  const Ref<SceneObject> child = a.NewChild("child");
  const ActionHandle first =
      Run(One("GetSubObjectDuration", Set("Int", "parentId", 0) + Set("Int", "targetId", 3)) +
              One("StopAction", Set("Bool", "transitAction", true) + Set("String", "actionName", "idle") +
                                    List("Int", "gameObjectIds", {"3", "0", "9"})),
          {a});
  Step();
  EXPECT_FALSE(first);
  // The child was only borrowed, so it has to outlive the action that looked it up.
  ASSERT_TRUE(child);
  EXPECT_EQ(Running().at(0)->GetGameObject(0).get(), child.get());
  EXPECT_EQ(Running().at(0)->GetGameObject(1).get(), &a);
}

TEST_F(EventsTest, ConflictStopsSpareTheActionItselfAndTheUnstoppable) {
  const ActionHandle shielded = Run(One("Unstoppable", ""), {a});
  const ActionHandle victim = Play("idle", {a, b});
  const ActionHandle bystander = Play("idle", {c});
  // Slot 7 is empty in both runs, and the stop has to pass over it.
  const std::string stop = One("StopConflictActions", List("Int", "gameObjectIds", {"7", "0", "1"}));
  EXPECT_TRUE(Run(stop, {a, b}));
  EXPECT_FALSE(victim);
  EXPECT_TRUE(shielded && bystander);
  // Takes the shielded action from 200 to 600 ms, past its protection at 500. The next Run brings
  // it to 700, still short of its natural end at 1000, so only the conflict can have stopped it.
  Advance(400);
  Run(stop, {a});
  EXPECT_FALSE(shielded);
}

TEST_F(EventsTest, AnEventMayStopItsOwnTrackAndOthers) {
  // It would fire at 300 ms, later than the 100 ms of Run, which leaves the other tracks time to
  // stop it.
  const std::string hide = One("SetObjActiveTick", Set("Bool", "enabled", false), 0.3);
  const ActionHandle action =
      Run(One("Unstoppable", "") + hide + One("StopMultipleTracks", List("Int", "trackIds", {"2", "-1", "0", "99"})) +
              One("StopTrack", Set("Int", "trackId", 1)) + One("StopTrack", ""),
          {a});
  // Stopping track 0 cuts its event short, and that has to take back the protection as a normal
  // end would.
  EXPECT_FALSE(action->unstoppable);
  EXPECT_FALSE(action->GetTrack(2)->started);
  Advance(500);
  EXPECT_TRUE(a.activeSelf());
  // The same event without anyone to stop it. It shows that the object stayed active above because
  // its track was stopped.
  Run(hide, {a});
  Advance(500);
  EXPECT_FALSE(a.activeSelf());
}

TEST_F(EventsTest, BorrowedObjectsLeaveTheirSlotsAndSurvive) {
  // An inactive namesake placed first: the search by name has to pass it over and find the active
  // one under Body.
  a.NewChild("Mesh").SetActive(false);
  const Ref<SceneObject> mesh = a.NewChild("Body").NewChild("Mesh");
  const std::string byName = Set("Int", "parentId", 0) + Set("Bool", "isGetByName", true);
  const ActionHandle action =
      Run(One("FindGameObjectDuration", Set("Int", "targetId", 7) + Set("String", "objectName", "b")) +
              One("GetSubObjectDuration", byName + Set("Int", "targetId", 2) + Set("String", "subObjectName", "Body")) +
              One("GetSubObjectTick", byName + Set("Int", "targetId", 1)) +
              One("GetSubObjectTick", byName + Set("Int", "targetId", 8)),
          {a, c});
  // The duration event fills slot 7 though only two objects were passed, but the tick event aimed
  // at 8 adds no slot.
  EXPECT_EQ(action->GetGameObjectList().size(), 8U);
  EXPECT_EQ(action->GetGameObject(7).get(), &b);
  EXPECT_EQ(action->GetGameObject(2)->name, "Body");
  // Slot 1 held c until the tick event replaced it.
  EXPECT_EQ(action->GetGameObject(1).get(), mesh.get());
  action->Stop(true);
  Step();
  EXPECT_TRUE(mesh && SceneObject::Find("b"));

  EXPECT_EQ(SubObject::FindSubObject(a, "Body/Mesh").get(), mesh.get());
  const SceneObject& tip = mesh->NewChild("Tip");
  // A plain name is found at any depth, here two levels below a child.
  EXPECT_EQ(SubObject::FindSubObject(a, "Tip").get(), &tip);
}

TEST_F(EventsTest, ObjectEventsReachTheRightDescendants) {
  SceneObject& asleep = a.NewChild("asleep");
  asleep.SetActive(false);
  SceneObject& blade = a.NewChild("Sword").NewChild("blade");
  for (SceneObject* object : {&a, &asleep, &blade}) object->AddComponent<engine::MeshRenderer>();
  // A reference of its own, to tell later whether the object is gone.
  const Ref<SceneObject> doomed = b;
  Run(One("SetTagLayer", Set("Int", "targetId", 0) + Set("Bool", "enableLayer", true) + Set("Int", "layer", 9) +
                             Set("String", "tag", "unused")) +
          One("SetVisibility", Set("Bool", "enabled", false) + List("String", "excludeMeshes", {"Sword"})) +
          One("DestroyObject", Set("Int", "targetId", 1)) + One("SetTagLayer", Set("Int", "targetId", 1)),
      {a, b});
  // Comes from the last track: the one before has just destroyed the object in slot 1.
  EXPECT_EQ(support::TakeLogged("not find setting layer/tag target object"), 1);
  // The layer goes down to active descendants only, so asleep keeps 0. The tag is unchanged, as
  // the event enables just the layer.
  EXPECT_EQ(std::tuple(a.layer(), asleep.layer(), blade.layer(), a.tag), std::tuple(9, 0, 9, c.tag));
  const auto shown = [](const SceneObject& object) { return object.GetComponent<Renderer>()->enabled(); };
  // Visibility does reach the inactive child, unlike the layer. The blade is spared because it
  // hangs under the excluded Sword.
  EXPECT_EQ(std::tuple(shown(a), shown(asleep), shown(blade)), std::tuple(false, false, true));
  Step();
  EXPECT_FALSE(doomed);
}

TEST_F(EventsTest, ModifyTransformPlacesInEachSpace) {
  const std::string between = Set("Int", "fromId", 1) + Set("Int", "toId", 2);
  const std::string normalized = between + Set("Bool", "normalizedRelative", true);
  const struct {
    std::string fields;
    Vector3 end, value, position, forward;
  } cases[] = {
      {"", {}, {1, 2, 3}, {1, 2, 3}, {0, 0, 1}},
      {Set("Int", "fromId", 1) + Set("Int", "objectSpaceId", 1), {}, {1, 2, 3}, {2, 2, 3}, {0, 0, 1}},
      {normalized, {5, 0, 0}, {0, 1, 0.5F}, {3, 1, 0}, {1, 0, 0}},
      {between, {5, 2, 0}, {0, 0, 2}, {3, 1, 0}, {1, 0, 0}},
      {between + Set("Bool", "currentTranslation", true), {5, 2, 0}, {0, 0, 2}, {3, 1, 0}, {0, 0, 1}},
      {between, {1, 2, 0}, {0, 0, 2}, {1, 0, 2}, {0, 0, 1}},  // no level distance
      {normalized, {1, 2, 0}, {0, 0, 0.5F}, {1, 1, 0}, {0, 0, 1}},
  };
  b.transform().setPosition({1, 0, 0});
  for (const auto& test : cases) {
    c.transform().setPosition(test.end);
    // Stopped at once, so that it cannot write to the object during the next case. The placement
    // stays after the stop.
    Run(One("ModifyTransform", test.fields + Set("translation", test.value)), {a, b, c})->Stop(true);
    EXPECT_TRUE(Near(a.transform().position(), test.position)) << test.fields;
    EXPECT_TRUE(Near(a.transform().forward(), test.forward)) << test.fields;
  }
}

TEST_F(EventsTest, TheToolGivesTheValuesThatPutAnObjectBack) {
  b.transform().setPosition({1, 1, 2});
  c.transform().setPosition({4, 3, -2});
  a.transform().setPosition({7, 5, 1});
  a.transform().setEulerAngles({10, 20, 30});
  // Has no tracks, so nothing moves the objects; it only supplies the slots that the event's ids
  // refer to.
  const ActionHandle action = Play("idle", {a, b, c});
  // The round trip has to return the same world position and rotation in both modes. The two ends
  // differ in height as well as on the level, so a mix-up of axes would show.
  for (const bool normalized : {false, true}) {
    ModifyTransform event;
    event.fromId = 1;
    event.toId = 2;
    event.normalizedRelative = normalized;
    ASSERT_TRUE(CurvlHelper::CalTransform(event, &a.transform(), &b.transform(), &c.transform(), nullptr,
                                          event.translation, event.rotation, event.scaling));
    EXPECT_TRUE(Near(event.GetTranslation(*action), {7, 5, 1}));
    EXPECT_TRUE(Near(event.GetRotation(*action).eulerAngles(), {10, 20, 30}));
  }
}

TEST_F(EventsTest, ACubicBlendBendsTowardsItsNeighbours) {
  // A property of the track and not of one event, so it stands before them.
  std::string events = Set("Bool", "cubic", true);
  for (const Vector3 point : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0)}) {
    events += fmt::format(R"(<Event time="0.5">{}</Event>)", Set("translation", point));
  }
  const ActionHandle action = Run(TrackOf("ModifyTransform", events), {a});
  Track& track = *action->GetTrack(0);
  const auto event = [&track](int index) { return static_cast<TickEvent*>(track.GetEvent(index)); };
  // The events lie at 500 ms and Run stops at 100, so none has fired and the blend called here is
  // the only thing that moves the object.
  event(1)->ProcessBlend(*action, track, event(0), 0.5F);
  // The straight midpoint would be (2, 0, 0). The third point lies above the second, which makes
  // the curve dip below the line first.
  EXPECT_TRUE(Near(a.transform().position(), {2, -0.225F, 0}));
}

TEST_F(EventsTest, StraightBlendsMeetHalfway) {
  const auto two = [](std::string_view type, const std::string& first, const std::string& second) {
    return TrackOf(type, fmt::format(R"(<Event time="0.5">{}</Event><Event time="0.6">{}</Event>)", first, second));
  };
  const std::string grow = Set("Bool", "enableScaling", true) + Set("scaling", {3, 3, 3});
  const std::string camera = Set("Int", "cameraId", 1);
  const ActionHandle action =
      Run(two("ModifyTransform", "", Set("translation", {4, 0, 0}) + Set("Int", "fromId", 5) + grow) +
              two("CameraLookAt", camera + Set("worldOffset", {-1, 0, 1}), camera + Set("worldOffset", {1, 0, 0})),
          {a, b});
  for (Track* track : action->tracks) {
    const auto event = [track](int index) { return static_cast<TickEvent*>(track->GetEvent(index)); };
    // Called by hand at half weight, as both events of each track lie beyond the 100 ms of Run.
    event(1)->ProcessBlend(*action, *track, event(0), 0.5F);
  }
  EXPECT_TRUE(Near(a.transform().position(), {2, 0, 0}));
  EXPECT_TRUE(Near(a.transform().localScale(), {2, 2, 2}));
  // The offsets point to -45 and 90 degrees, and 22.5 is halfway between them.
  EXPECT_NEAR(b.transform().eulerAngles().y, 22.5, 0.01);

  const auto& second = static_cast<ModifyTransform&>(*action->GetTrack(0)->GetEvent(1));
  // Slot 5 has no object in this action.
  EXPECT_TRUE(second.HasTempObj(*action));
  EXPECT_EQ(second.HasDependObject(*action), -1);
}

TEST_F(EventsTest, NoMixtureOfEventsAndValuesOutlivesAStop) {
  support::Mutator chance(1);
  // Mixes likely slot ids with negative, far too large and extreme ones. The floats likewise
  // include values whose product overflows or vanishes.
  const auto number = [&] { return chance.AnyOf({0, 0, 1, 1, 2, 3, -1, -7, 5000, INT_MAX, INT_MIN}); };
  const auto real = [&] { return chance.AnyOf({0.0F, 1.0F, -2.0F, 1e-30F, 3e38F}); };
  const auto valueFor = [&](const meta::Field& field) -> std::string {
    if (field.Holds<bool>()) return Set("Bool", field.name, !chance.OneIn(3));
    // Enums fall through to the empty string and keep their defaults, as do types without a branch
    // here.
    if (field.Holds<int>() && !field.enumType()) return Set("Int", field.name, number());
    if (field.Holds<float>()) return Set("Float", field.name, real());
    if (field.Holds<Vector3>()) return Set(field.name, {real(), real(), real()});
    if (field.Holds<std::string>())
      return Set("String", field.name, chance.AnyOf({"", "test", "idle", "hero", "Mesh"}));
    if (!field.Holds<std::vector<int>>()) return "";
    return List("Int", field.name, {std::to_string(number()), std::to_string(number())});
  };

  for (int round = 0; round < 300; ++round) {
    std::string tracks;
    for (int track = 0; track < 6; ++track) {
      const char* type = chance.AnyOf({"PlaySubAction", "Unstoppable", "StopAction", "StopConflictActions", "StopTrack",
                                       "StopMultipleTracks", "FindGameObjectDuration", "GetSubObjectDuration",
                                       "GetSubObjectTick", "DestroyObject", "SetObjActiveTick", "SetTagLayer",
                                       "SetVisibility", "ModifyTransform", "CameraLookAt", "OnTrigger"});
      std::string fields;
      for (const meta::Field& field : meta::FindType(type)->fields) fields += valueFor(field);
      // Run and the three updates cover 400 ms, so the events at 0.2 are reached too. A length of
      // 5 outlasts the action.
      const std::string event = fmt::format(R"(<Event time="{}" length="{}">{}</Event>)",
                                            chance.AnyOf({0.0, 0.05, 0.2}), chance.AnyOf({0.0, 0.1, 5.0}), fields);
      tracks += TrackOf(type, event, chance.AnyOf({"", "", "", R"(execOnForceStopped="true")"}));
    }
    // Prints the XML of the failing round, which is enough to play it again.
    SCOPED_TRACE(tracks);
    SceneObject& hero = SceneObject::New("hero");
    // An action that stopped itself within the first 100 ms is fine. The second half then makes
    // sure that its file could be loaded at all.
    ASSERT_TRUE(Run(tracks, {hero, hero.NewChild("Mesh")}) || manager().LoadActionResource("test"));
    Advance(100, 3);
    // A completion track may play the file again.
    Write("test", 1, "");
    // Forced stops may run completion tracks that start new actions. These have no tracks left by
    // now, so the second call ends them for good.
    manager().StopAllActions();
    manager().StopAllActions();
    ASSERT_EQ(manager().running().size(), 0);
    // Has to be gone before the next round makes another object of the same name, which the events
    // look up.
    hero.Destroy();
    Step();
    support::TakeLogged("");
  }
}

TEST_F(EventsTest, CameraLookAtTurnsAndRolls) {
  b.transform().setPosition({5, 0, 2});
  b.transform().setEulerAngles({0, 180, 0});
  // The offset turns with its target: half a turn makes (0, 0, 2) into (0, 0, -2), so the camera
  // looks at (5, 0, 0).
  Run(One("CameraLookAt", Set("Int", "targetId", 1) + Set("localOffset", {0, 0, 2})), {a, b});
  EXPECT_TRUE(Near(a.transform().forward(), {1, 0, 0}));
  // There is no direction to turn to, and the camera keeps the one it had.
  Run(One("CameraLookAt", ""), {a});  // at its own position
  EXPECT_TRUE(Near(a.transform().forward(), {1, 0, 0}));
  Run(One("CameraLookAt",
          Set("worldOffset", {0, 0, 1}) + Set("Enum", "UpDirType", "RowAngleByZ") + Set("Float", "rowAngleByZ", 90)),
      {a});
  // A quarter turn about z carries up from +y to -x.
  EXPECT_TRUE(Near(a.transform().up(), {-1, 0, 0}));
}

TEST_F(EventsTest, OnTriggerHoldsWhileATaggedObjectTouches) {
  SceneObject& zone =
      Spawn(R"({"components": [{"type": "BoxCollider", "isTrigger": true}, {"type": "TriggerHelper"}]})");
  auto& collider = a.AddComponent<engine::BoxCollider>();
  a.tag = "hero";
  // Lets physics notice the contact before the action asks for it.
  Step(2);
  const ActionHandle action =
      Run(One("OnTrigger", List("String", "tags", {"Hero"})) + One("OnTrigger", Set("String", "methodName", "Unknown")),
          {zone});
  // The objects touch, but the tag differs in its first letter and the comparison heeds case.
  EXPECT_FALSE(action->GetTrack(0)->condition);
  a.tag = "Hero";
  // No physics step comes between, so the tag is compared again in each update and not just when
  // the contact begins.
  Advance(10);
  EXPECT_TRUE(action->GetTrack(0)->condition);
  // An unknown method never meets its condition, contact or not.
  EXPECT_FALSE(action->GetTrack(1)->condition);
  collider.setEnabled(false);
  Advance(10);
  EXPECT_FALSE(action->GetTrack(0)->condition);
}

TEST_F(EventsTest, AHelperPlaysWhileTheAnimatorIsInItsState) {
  SceneObject& hero = Spawn(R"({"components": [
    {"type": "Animator", "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Run"}]}]},
    {"type": "ActionHelper", "actionHelpers": [
      {"helperName": "dust", "actionName": "idle", "detectStatePath": "Base.Run"},
      {"helperName": "spark", "actionName": "idle", "detectStatePath": "Base.Run", "waitForEvents": true}]}]})");
  // The step runs the components and the short update the manager, so the count includes what the
  // helpers have just started or stopped.
  const auto runningAfterAFrame = [this] {
    Step();
    Advance(1);
    return manager().running().size();
  };
  Step();
  hero.SendMessage("BeginAction", "spark");
  // Begun outside its state, spark does not play, and the request is not kept for later: in Run
  // only dust starts by itself.
  EXPECT_EQ(runningAfterAFrame(), 0);
  // The fade takes far longer than a frame, so a state counts as entered while it is still fading
  // in.
  hero.GetComponent<engine::Animator>()->CrossFade("Run", 5);
  EXPECT_EQ(runningAfterAFrame(), 1);
  hero.SendMessage("BeginAction", "spark");
  EXPECT_EQ(runningAfterAFrame(), 2);
  // The copy's end must not stop what the original plays. Two actions run at this point, and
  // ending spark has to leave exactly one.
  SceneObject::Instantiate(hero).DestroyImmediate();
  hero.SendMessage("EndAction", "spark");
  EXPECT_EQ(runningAfterAFrame(), 1);
  hero.GetComponent<engine::Animator>()->Play("Idle");
  EXPECT_EQ(runningAfterAFrame(), 0);
}

TEST_F(EventsTest, AHelperPlaysEverySecondFrameAtMostAndStopsOnlyItsOwnAction) {
  // The list gives the name "foe" to slot 2, so that a caller can pass the object by name.
  Write("named", 100, "", R"(<TemplateObjectList><Object objectName="foe" id="2"/></TemplateObjectList>)");
  SceneObject& hero = Spawn(R"({"components": [{"type": "ActionHelper", "actionHelpers": [
    {"helperName": "wave", "actionName": "named", "playOnStart": true}]}]})");
  ActionHelper& helper = *hero.GetComponent<ActionHelper>();
  Step(2);
  EXPECT_EQ(manager().running().size(), 1);
  // Too soon after the start's own action. One more frame makes the next call work.
  EXPECT_EQ(helper.PlayAction(0), nullptr);
  Step();
  const ActionHandle second = helper.PlayAction("wave", {{"foe", b}});
  EXPECT_EQ(second->GetGameObject(2).get(), &b);
  helper.Restart();
  EXPECT_EQ(manager().running().size(), 3) << "a restart does not wait for a later frame";
  second->Stop(true);
  const ActionHandle stranger = Play("idle");
  // The helper still remembers the second action, whose handle now belongs to a stranger. Its
  // destruction has to stop only what it started.
  ASSERT_EQ(stranger.handle(), second.handle());
  hero.DestroyImmediate();
  Advance(1);
  EXPECT_TRUE(stranger);
}

}  // namespace
}  // namespace game
