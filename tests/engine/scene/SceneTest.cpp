/*
 * Checks the life of scene objects: the order of component hooks, copying, templates and their
 * error messages, events bound by data, lookup, reparenting, scene changes, fixed steps and
 * coroutines. Small components declared here record what the engine calls, either in the log or in
 * members of their own. The fixture registers them, since templates refer to them by type name.
 * Most tests then build objects, advance the engine with Step or StepSeconds and compare the
 * complete record, so a surplus call or a changed order fails as surely as an absent one.
 */
#include "engine/meta/Event.h"
#include "engine/platform/Time.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using support::TakeLogged;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Probe registers this as an enum, so scene data writes a member by name, as in "Angry", and a
// plain 5 is refused.
enum class Mood { Calm, Angry };

// Puts a reference inside a plain struct inside a list, the deepest place in which the copy test
// expects references to be redirected.
struct Link {
  std::string label;
  Ref<SceneObject> target;

  static void Describe(meta::Class<Link>& c) {
    c.Field<&Link::label>("label", Saved);
    c.Field<&Link::target>("target", Saved);
  }
};

/// Writes each of its hooks to the log, and then does what the test hung on that hook.
struct Probe : Component {
  // The default matters: templates that leave the key out must end up with 7, and so must their
  // copies.
  int number = 7;
  Mood mood = Mood::Calm;
  Ref<Probe> partner;
  std::vector<Link> links;
  // Keyed by the hook names that are passed to Note. It is left out of Describe, so scene data
  // cannot set it.
  std::map<std::string, std::function<void()>> on;

  // The name is cut at its first bracket, so a suffix in brackets stays out of the log. Without a
  // bracket, find returns npos and the whole name is used.
  void Note(const std::string& hook) {
    Log::Info("{}.{}", name().substr(0, name().find('(')), hook);
    // Runs after the log entry is written, so whatever the callback destroys or throws shows up
    // behind the hook that caused it.
    if (on.contains(hook)) on[hook]();
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

  static void Describe(meta::Class<Probe, Component>& c) {
    meta::Enum<Mood::Calm, Mood::Angry>();
    c.Field<&Probe::number>("number", Saved);
    c.Field<&Probe::mood>("mood", Saved);
    c.Field<&Probe::partner>("partner", Saved);
    c.Field<&Probe::links>("links", Saved);
  }
};

// Adds the per-frame hooks to those of Probe. They sit in a type of their own so that tests using
// a plain Probe get no update lines in their logs.
struct Ticker : Probe {
  static void Describe(meta::Class<Ticker, Probe>&) {}

 private:
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
};

// Counts instead of logging, because the test on fixed steps compares numbers of steps per second.
struct Stepper : Component {
  int fixedSteps = 0;

  static void Describe(meta::Class<Stepper, Component>&) {}

 private:
  void FixedUpdate() override { ++fixedSteps; }
};

/// Receives the calls that scene data binds to the events of a `Bell`.
struct Counter : Component {
  // Holds the calls in the order of their arrival. It is not registered as a method, and one of
  // the bad templates relies on that by trying to bind it.
  std::vector<std::string> heard;

  void Bump() { heard.push_back("bump"); }
  void Add(int amount) { heard.push_back(fmt::format("add {}", amount)); }
  void Say(std::string_view words) { heard.push_back(fmt::format("say {}", words)); }
  void Level(float level) { heard.push_back(fmt::format("level {}", level)); }
  void Adopt(SceneObject& child) { heard.push_back("adopt " + child.name); }
  // Takes two arguments, which scene data has to give as a list. Moving the child leaves a trace
  // that tells a copy's objects from those of the original.
  void Shift(SceneObject& child, float x) {
    child.transform().setLocalPosition({x, 0, 0});
    heard.push_back(fmt::format("shift {} {}", child.name, x));
  }
  // Stands for a bound method that throws: the event must log it, go on with the next call and
  // report failure from Raise.
  void Fail() { throw Error("the counter is broken"); }

  static void Describe(meta::Class<Counter, Component>& c) {
    c.Method<&Counter::Bump>("Bump");
    c.Method<&Counter::Add>("Add", ByName);
    c.Method<&Counter::Say>("Say", ByName);
    c.Method<&Counter::Level>("Level", ByName);
    c.Method<&Counter::Adopt>("Adopt", ByName);
    c.Method<&Counter::Shift>("Shift", ByName);
    c.Method<&Counter::Fail>("Fail");
  }
};

// Has one event without a value and one that carries a float, which a bound method can receive in
// place of an argument from the data. Both are open to scene data and to scripts, and the event
// test uses both ways.
struct Bell : Component {
  Event<> ring;
  Event<float> level;

  static void Describe(meta::Class<Bell, Component>& c) {
    c.Field<&Bell::ring>("ring", Saved | Script);
    c.Field<&Bell::level>("level", Saved | Script);
  }
};

class SceneTest : public support::EngineTest {
 protected:
  SceneTest() { meta::Register<Probe, Ticker, Stepper, Counter, Bell>(); }

  // Makes an object with one component, below the parent if there is one. The log is emptied
  // afterwards, so create and enable lines never appear in a test's expectations, but neither does
  // anything else that was logged earlier and not yet taken.
  template <class T = Probe>
  static T& Add(std::string_view name, SceneObject* parent = nullptr) {
    T& probe = (parent ? parent->NewChild(name) : SceneObject::New(name)).template AddComponent<T>();
    support::TakeLog();
    return probe;
  }
};

TEST_F(SceneTest, HooksRunInOrderFromInstantiationToDestruction) {
  const Ref<SceneObject> root = Spawn(R"({"name": "a", "components": [{"type": "Ticker"}], "children": [
    {"name": "b", "components": [{"type": "Probe"}]},
    {"name": "off", "active": false, "components": [{"type": "Probe"}]},
    {"name": "idle", "components": [{"type": "Ticker", "enabled": false}]}]})");
  // All creates come before the first enable. The disabled component is created but not enabled,
  // and the one on the inactive object gets no hook at all.
  EXPECT_THAT(support::TakeLog(), ElementsAre("a.create", "b.create", "idle.create", "a.enable", "b.enable"));

  root->Destroy();
  // Destroy takes effect at the end of the frame, so the object is still there and runs one full
  // frame first. In the log below, everything is disabled before anything is destroyed. The idle
  // component was never enabled and gets only its destroy, and the inactive object stays silent to
  // the end.
  EXPECT_TRUE(root);
  Step();
  EXPECT_THAT(support::TakeLog(), ElementsAre("a.start", "a.update", "a.late", "a.disable", "b.disable", "a.destroy",
                                              "b.destroy", "idle.destroy"));
  EXPECT_FALSE(root);
  EXPECT_THROW(root->SetActive(true), Error);
  // A new object may take over the place of the destroyed one. The old reference must stay empty
  // and not turn to the newcomer.
  SceneObject::New("next tenant of the slot").handle();
  EXPECT_FALSE(root);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsReferencesToTheOutside) {
  SceneObject& original = Spawn(R"({"components": [
      {"type": "Probe", "mood": "Angry", "partner": {"ref": "x/y"}, "links": [{"label": "l", "target": {"ref": "x"}}]}],
    "children": [{"name": "x", "children": [{"name": "y", "components": [
      {"type": "Probe", "number": 3}, {"type": "Transform", "localPosition": [1, 2, 3]}]}]}]})");
  Probe& outside = Add("outside");
  // The root's probe points at the one on x/y, and that one now points outside the hierarchy. The
  // copy must redirect the first reference to its own x/y and leave the second as it is.
  original.GetComponent<Probe>()->partner->partner = outside;

  SceneObject& copy = SceneObject::Instantiate(original);
  const Ref<Probe> probe = copy.GetComponent<Probe>();
  EXPECT_EQ(probe->mood, Mood::Angry);
  EXPECT_EQ(probe->number, 7);
  EXPECT_EQ(&probe->partner->gameObject(), copy.FindChild("x/y"));
  EXPECT_EQ(probe->partner->transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(probe->links.at(0).target, copy.FindChild("x"));
  EXPECT_EQ(probe->partner->partner, &outside);
}

TEST_F(SceneTest, BadTemplatesNameTheKeyAtFault) {
  const auto component = [](std::string keys) { return R"({"components": [{"type": "Probe", )" + keys + "}]}"; };
  std::string deep = "{}";
  // Wraps the innermost object kDeepest times, which makes kDeepest + 1 levels. The message
  // differs from the one for 100,000 open brackets, which are refused for the nesting of the text
  // itself.
  for (int i = 0; i < SceneObject::kDeepest; ++i) deep = R"({"children": [)" + deep + "]}";
  // The expected texts contain the path to the key, with list entries counted from 0, as in
  // "components: 0: numbr". The number 3000000000 is whole but exceeds the 2147483647 that a
  // 32-bit int can hold.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"name\": }", "line 2"},
      {std::string(100'000, '['), "nested too deeply"},
      {deep, "nested more than"},
      {R"({"colour": 1})", "colour: SceneObject has no such key"},
      {R"({"layer": 40})", "layer: a layer is"},
      {R"({"components": [{"type": "Nope"}]})", "no component type \"Nope\""},
      {R"({"components": [{"type": "Vector3"}]})", "not a component"},
      {component(R"("numbr": 1)"), "components: 0: numbr"},
      {component(R"("number": "x")"), "number: expected a whole number"},
      {component(R"("number": 3000000000)"), "number: expected a number from"},
      {component(R"("mood": 5)"), "a member of Mood"},
      {component(R"("partner": {"ref": "gone"})"), "no object \"gone\""},
  };
  for (const auto& [json, expected] : cases) {
    // The lambda captures this plain reference, as some compilers refuse to let a lambda capture a
    // structured binding.
    const std::string& text = json;
    EXPECT_THAT([&] { ReadTemplate(text); }, testing::ThrowsMessage<Error>(HasSubstr(expected)));
  }
}

TEST_F(SceneTest, EventsCallWhatDataBindsBeforeTheirListenersAndACopyCallsItsOwnObjects) {
  // The last call of "ring" names no component, so its method is looked up on the object itself.
  // In "level", the first call has no argument and receives the event's value, while the third has
  // one that takes the value's place.
  const auto original = ReadTemplate(R"({"name": "a", "components": [
      {"type": "Bell",
       "ring": [{"target": {"ref": "b"}, "component": "Counter", "method": "Add", "argument": 2},
                {"target": {"ref": "b"}, "component": "Counter", "method": "Bump"},
                {"target": {"ref": "b"}, "component": "Counter", "method": "Say", "argument": "hi"},
                {"target": {"ref": "b"}, "component": "Counter", "method": "Adopt", "argument": {"ref": "b/c"}},
                {"target": {"ref": "b"}, "component": "Counter", "method": "Shift", "argument": [{"ref": "b/c"}, 1.5]},
                {"target": {"ref": "b"}, "method": "SetActive", "argument": false}],
       "level": [{"target": {"ref": "b"}, "component": "Counter", "method": "Level"},
                 {"target": {"ref": "b"}, "component": "Counter", "method": "Fail"},
                 {"target": {"ref": "b"}, "component": "Counter", "method": "Level", "argument": 1}]}],
    "children": [{"name": "b", "components": [{"type": "Counter"}], "children": [{"name": "c"}]}]})");
  SceneObject& copy = SceneObject::Instantiate(original->root());
  Bell& bell = *copy.GetComponent<Bell>();
  Counter& counter = *copy.FindChild("b")->GetComponent<Counter>();
  bell.ring.Add([&] { counter.heard.push_back("listener"); });
  SetGlobal("bell", bell);
  // Assigning a function to the event adds a listener and keeps the earlier ones. It records
  // whether b is still active, and the false that is expected below proves that the bound
  // SetActive call ran before it.
  Lua("bell.ring = function() shown = bell.gameObject.transform:Find('b').gameObject.activeSelf end");

  EXPECT_TRUE(bell.ring.Raise());
  EXPECT_THAT(counter.heard, ElementsAre("add 2", "bump", "say hi", "adopt c", "shift c 1.5", "listener"));
  EXPECT_FALSE(Lua<bool>("return shown"));
  EXPECT_FALSE(counter.gameObject().activeSelf());
  EXPECT_EQ(counter.gameObject().FindChild("c")->transform().localPosition().x, 1.5);
  // The original's b is still active and its c has not moved, so the copy's calls went to the
  // copy's own objects.
  EXPECT_TRUE(original->root().FindChild("b")->activeSelf());
  EXPECT_EQ(original->root().FindChild("b")->FindChild("c")->transform().localPosition().x, 0);

  counter.heard.clear();
  // Fail throws in the middle, so Raise returns false, but the call after it is still made. The
  // first entry shows the raised 0.5 and the second the 1 from the data.
  EXPECT_FALSE(bell.level.Raise(0.5F));
  EXPECT_EQ(TakeLogged("the counter is broken"), 1);
  EXPECT_THAT(counter.heard, ElementsAre("level 0.5", "level 1"));

  copy.FindChild("b")->Destroy();
  Step();
  // Calls whose target has been destroyed are passed over and do not count as failures. The
  // reference to the counter must not be used from here on.
  EXPECT_TRUE(bell.level.Raise(2));
}

TEST_F(SceneTest, CallsThatDataCannotBindNameTheirKey) {
  // Places a single call in the float event of a Bell whose child b has a Counter, so an expected
  // path starts with "level: 0".
  const auto bell = [](std::string call) {
    return R"({"components": [{"type": "Bell", "level": [)" + call +
           R"(]}], "children": [{"name": "b", "components": [{"type": "Counter"}]}]})";
  };
  // The event's float stands in only where the method can take it: Add wants an int and Say a
  // text, so both still need an argument. Shift needs a list of exactly two values, and a wrong
  // entry is named by its index, as in "argument: 1".
  const std::pair<std::string, std::string> cases[] = {
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Add"})"), "level: 0: the method needs"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Say"})"), "the method needs"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Add", "argument": "x"})"),
       "level: 0: argument: expected a whole number"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Bump", "argument": 1})"),
       "argument: the method takes no argument"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Adopt", "argument": null})"),
       "argument: expected an object"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Shift"})"),
       "the method needs its 2 arguments as a list"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Shift", "argument": [{"ref": "b"}]})"),
       "argument: expected 2 values, got 1"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Shift", "argument": {"ref": "b"}})"),
       "argument: expected an array"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Shift", "argument": [{"ref": "b"}, "x"]})"),
       "argument: 1: expected a number"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Shift", "argument": [null, 1]})"),
       "argument: 0: expected an object"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "Missing"})"),
       "method: Counter has no method \"Missing\""},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter", "method": "heard"})"), "no method \"heard\""},
      {bell(R"({"target": {"ref": "b"}, "component": "Probe", "method": "Bump"})"), "target: \"b\" has no Probe"},
      {bell(R"({"target": {"ref": "x"}, "method": "Bump"})"), "target: there is no object \"x\""},
      {bell(R"({"target": {"ref": "b"}, "component": "Nope", "method": "Bump"})"), "component: there is no class"},
      {bell(R"({"component": "Counter", "method": "Bump"})"), "the key \"target\" is missing"},
      {bell(R"({"target": {"ref": "b"}, "component": "Counter"})"), "the key \"method\" is missing"},
      {bell(R"({"target": {"ref": "b"}, "method": "Bump", "extra": 1})"), "extra: a call has no such key"},
      {bell(R"({"target": {"asset": "a:b"}, "method": "Bump"})"), R"(target: expected {"ref": "path"})"},
      {bell(R"(3)"), "level: 0: expected an object"},
  };
  for (const auto& [json, expected] : cases) {
    const std::string& text = json;
    EXPECT_THAT([&] { ReadTemplate(text); }, testing::ThrowsMessage<Error>(HasSubstr(expected))) << json;
  }
}

TEST_F(SceneTest, AQuitReachesWhatRunsAndThenEveryObjectGoes) {
  Spawn(R"({"name": "a", "components": [{"type": "Probe"}, {"type": "Probe", "enabled": false}], "children": [
    {"name": "off", "active": false, "components": [{"type": "Probe"}]}]})");
  Add("b");
  support::TakeLog();
  EndEngine();
  // The disabled probe on a hears no quit, but it was created and is therefore destroyed, hence
  // two destroy lines. The tree of a is finished before b begins. The probe on the inactive object
  // was never created and says nothing.
  EXPECT_THAT(support::TakeLog(),
              ElementsAre("a.quit", "b.quit", "a.disable", "a.destroy", "a.destroy", "b.disable", "b.destroy"));
}

TEST_F(SceneTest, ATemplateStaysWhileOneOfItsObjectsIsHeldAndNeverRuns) {
  // The template handle is a temporary that dies at the end of this statement, so from here on the
  // held root alone keeps the template alive. Its objects get no hooks, cannot be found by name
  // and refuse to be destroyed.
  AssetRef<SceneObject> held = ReadTemplate(R"({"name": "t", "components": [{"type": "Ticker"}]})")->root();
  Step();
  EXPECT_THAT(support::TakeLog(), IsEmpty());
  EXPECT_FALSE(SceneObject::Find("t"));
  EXPECT_THROW(held->Destroy(), Error);
  const Ref<SceneObject> watched = held;
  held = nullptr;
  // With the last holder gone, the template is freed by the end of the next frame at the latest.
  Step();
  EXPECT_FALSE(watched);
}

TEST_F(SceneTest, HooksMayDestroyAnythingAndFailWithoutStoppingTheFrame) {
  auto& first = Add<Ticker>("first");
  auto& second = Add<Ticker>("second");
  auto& child = Add<Ticker>("child", &first.gameObject());
  Add<Ticker>("last");
  // Gets the start hooks and a first normal frame out of the way, so the log below holds nothing
  // but the frame with the destruction.
  Step();
  support::TakeLog();
  // Destroying the child disables it, which destroys first while first's own update is still
  // running. Then the child's destroy hook removes second before its turn, so second never
  // updates. The exception is logged after all that, and last still gets its whole frame.
  first.on["update"] = [&] {
    child.gameObject().DestroyImmediate();
    throw Error("boom");
  };
  child.on["disable"] = [&] { first.gameObject().DestroyImmediate(); };
  child.on["destroy"] = [&] { second.DestroyImmediate(); };
  Step();
  EXPECT_THAT(support::TakeLog(),
              ElementsAre("first.update", "child.disable", "first.disable", "first.destroy", "child.destroy",
                          "second.disable", "second.destroy", "boom", "last.update", "last.late"));
}

TEST_F(SceneTest, ScriptsFindActiveObjectsByNamePathTagAndType) {
  Spawn(R"({"name": "City", "children": [
    {"name": "Hall", "tag": "Building", "layer": 8, "components": [{"type": "Probe"}]},
    {"name": "Shed", "tag": "Building", "active": false, "components": [{"type": "Probe"}]},
    {"name": "Road", "children": [{"name": "Hall", "tag": "Building"}]}]})");
  Layers::SetName(8, "Houses");
  // A leading slash ties a path to a root object, so /Road finds nothing, while Road/Hall matches
  // further down. Searches of the whole scene skip the inactive Shed, but a transform's own Find
  // returns it. A plain name gives the Hall directly under City, which has layer 8, before the one
  // under Road.
  for (const char* truth : {
           "return Engine.SceneObject.Find('Hall').layer == Engine.Layers.NameToLayer('Houses')",
           "return Engine.SceneObject.Find('/City/Road/Hall').transform.parent.name == 'Road'",
           "return Engine.SceneObject.Find('Road/Hall') ~= Engine.SceneObject.Find('City/Hall')",
           "return Engine.SceneObject.Find('Shed') == nil and Engine.SceneObject.Find('/Road') == nil",
           "return Engine.SceneObject.Find('City').transform:Find('Shed').gameObject.activeSelf == false",
           "local found = Engine.SceneObject.FindAllWithTag('Building') return #found == 2 and found[2].name == 'Hall'",
           "return #Engine.SceneObject.FindAllOfType('Probe') == 1",
           "return Engine.Layers.LayerToName(5) == 'UI' and Engine.Layers.NameToLayer('Nowhere') == -1",
       }) {
    EXPECT_TRUE(Lua<bool>(truth)) << truth;
  }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementAndFollowsActivity) {
  Transform& parent = SceneObject::New("parent").transform();
  parent.setLocalPosition({10, 0, 0});
  parent.setLocalEulerAngles({0, 90, 0});
  parent.setLocalScale({2, 2, 2});
  Transform& child = Add("child").transform();
  child.setPosition({10, 0, -4});
  child.SetParent(&parent);
  // The child lies 4 units along -z from its parent. A turn of 90 degrees about y makes that the
  // parent's +x, and a scale of 2 halves the distance, hence (2, 0, 0).
  EXPECT_LT(Vector3::Distance(child.localPosition(), {2, 0, 0}), 1e-4);
  EXPECT_EQ(child.localScale(), Vector3(0.5, 0.5, 0.5));
  parent.Translate({0, 1, 0}, Space::World);
  EXPECT_LT(Vector3::Distance(child.position(), {10, 1, -4}), 1e-4);
  EXPECT_EQ(SceneObject::Find("/parent/child"), &child.gameObject());
  // A transform cannot become the child of its own descendant, which would close a loop. Positions
  // that are not finite are refused as well.
  EXPECT_THROW(parent.SetParent(&child), Error);
  EXPECT_THROW(child.setPosition({NAN, 0, 0}), Error);

  parent.gameObject().SetActive(false);
  EXPECT_FALSE(SceneObject::Find("child"));
  // Leaving the inactive parent makes the child active again at once, without a frame in between,
  // which gives the enable line after the disable line.
  child.SetParent(nullptr);
  EXPECT_THAT(support::TakeLog(), ElementsAre("child.disable", "child.enable"));
}

TEST_F(SceneTest, OpeningASceneReplacesAllButWhatIsKept) {
  const Ref<Probe> old = Add("old");
  const Ref<Probe> kept = Add("kept");
  kept->gameObject().KeepAcrossScenes();
  const auto content = ReadTemplate(R"({"name": "new", "components": [{"type": "Probe"}]})");
  Scene::Open("one", *content);
  // The old scene is gone completely before the new content is created. The kept object logs
  // nothing, as it is neither disabled nor enabled again.
  EXPECT_THAT(support::TakeLog(), ElementsAre("old.disable", "old.destroy", "new.create", "new.enable"));
  // Adding a scene leaves the first one active. The three probes are the kept one and one from
  // each of the two scenes.
  Scene& added = Scene::Open("two", *content, SceneMode::Additive);
  EXPECT_EQ(Scene::active().name(), "one");
  EXPECT_EQ(SceneObject::FindAllOfType<Probe>().size(), 3U);
  added.Close();
  EXPECT_FALSE(Scene::Find("two"));
  EXPECT_TRUE(kept && !old);
}

TEST_F(SceneTest, FixedStepsFollowGameTime) {
  const Stepper& stepper = SceneObject::New("stepper").AddComponent<Stepper>();
  // One frame passes before counting, so the arrival of the new component does not affect the
  // first case.
  Step();
  const struct {
    float timeScale;
    float fixedStep;
    int stepsPerSecond;
  } cases[] = {{1, 0.02F, 50}, {0.5F, 0.02F, 25}, {0, 0.02F, 0}, {2, 0.1F, 20}};
  for (const auto& [timeScale, fixedStep, stepsPerSecond] : cases) {
    Time::setTimeScale(timeScale);
    Time::setFixedDeltaTime(fixedStep);
    const int before = stepper.fixedSteps;
    StepSeconds(1);
    EXPECT_EQ(stepper.fixedSteps - before, stepsPerSecond) << timeScale << " " << fixedStep;
  }
  EXPECT_THROW(Time::setFixedDeltaTime(0), Error);
}

// Waits for a frame before it throws, so the exception comes out of a resumed routine and has to
// travel to whichever routine awaits this one.
Routine Fails() {
  co_await NextFrame{};
  throw Error("inner failure");
}

// Notes the frame number after each kind of wait. The vector is held by reference and must outlive
// the routine. The first failure is caught and the tour goes on; the second is not, so it ends the
// routine and the last note is never made.
Routine Tour(std::vector<int>& frames, RoutineHandle other) {
  const auto note = [&] { frames.push_back(Time::frameCount()); };
  note();
  co_await Seconds{1};
  note();
  co_await EndOfFrame{};
  note();
  try {
    co_await Fails();
  } catch (const Error&) {
    note();
  }
  co_await other;
  note();
  co_await Fails();
  note();
}

Routine WaitForFrame(int frame) {
  // The predicate copies the number, so it does not depend on the parameter.
  co_await Until([frame] { return Time::frameCount() >= frame; });
}

TEST_F(SceneTest, RoutinesWaitForTimeFramesAndEachOther) {
  Probe& owner = Add("owner");
  std::vector<int> frames;
  const RoutineHandle tour = owner.StartRoutine(Tour(frames, owner.StartRoutine(WaitForFrame(40))));
  Step(50);
  // One second is 30 frames here. The wait for the end of the frame stays in frame 30, the failing
  // routine takes one frame more, and the other routine ends at 40. The error that was caught is
  // not logged, so the log has the message once.
  EXPECT_THAT(frames, ElementsAre(0, 30, 30, 31, 40));
  EXPECT_EQ(TakeLogged("inner failure"), 1);
  EXPECT_FALSE(tour);
}

// The function is taken by value and lives as long as the routine does, while the counter is the
// caller's.
Routine Count(int& count, std::function<void()> each) {
  for (;; co_await NextFrame{}) {
    ++count;
    each();
  }
}

TEST_F(SceneTest, RoutinesEndWithTheirOwnerEvenFromInside) {
  Probe& owner = Add("owner");
  int steps = 0;
  int calls = 0;
  // The third pass deactivates the owner from inside the routine. That ends the routine for good,
  // so the count stays at 3.
  owner.StartRoutine(Count(steps, [&] { owner.gameObject().SetActive(steps < 3); }));
  // Unlike the routine, the repeated call goes on while the owner is inactive. It comes first
  // after 2 seconds and then every second of game time, which runs at double speed. The first
  // second of stepping therefore gives one call, and the fourth call destroys the owner from
  // within.
  owner.InvokeRepeating([&] { ++calls == 4 ? owner.gameObject().DestroyImmediate() : void(); }, 2, 1);
  Time::setTimeScale(2);
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
  StepSeconds(5);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace engine
