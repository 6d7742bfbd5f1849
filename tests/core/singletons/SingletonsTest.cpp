/*
 * Checks how singletons are made, found, destroyed and reached from scripts, and how a state
 * machine layers its states. The fixture registers the sample classes first, because prefabs and
 * scripts refer to them by name. A manager is created by the first call of Ins, guided by its
 * class's attribute, and a logged message explains a refusal. The state machine tests do without
 * the fixture and read the order of calls from the log.
 */
#include "core/CoreTest.h"
#include "core/singletons/MonoSingleton.h"
#include "core/singletons/Singleton.h"
#include "core/states/StateMachine.h"
#include "engine/assets/BuiltIn.h"

namespace game {
namespace {

using support::TakeLogged;

struct Radio : MonoSingleton<Radio> {
  void Init() override {
    MonoSingleton::Init();
    ++inits;
  }
  static void Describe(meta::Class<Radio, MonoSingleton>& c) {
    c.Publish("Test.Sound");
    c.Field<&Radio::inits>("inits", Script);
  }
  int inits = 0;
};

struct Jukebox : MonoSingleton<Jukebox> {
  static void Describe(meta::Class<Jukebox, MonoSingleton>& c) {
    // The manager is to be made from the prefab "Box", which has to carry this component.
    c.With(AutoSingletonAttribute{true, "Box"});
    c.Field<&Jukebox::songs>("songs", Saved);
  }
  int songs = 0;
};

struct Hermit : MonoSingleton<Hermit> {
  static void Describe(meta::Class<Hermit, MonoSingleton>& c) { c.With(AutoSingletonAttribute{false}); }
};

class Ledger : public Singleton<Ledger> {
 public:
  // Going through Ins() proves that the instance is stored before Init runs; otherwise this call
  // would find none and try to make another.
  void Init() override { ++Ins()->inits; }
  static void Describe(meta::Class<Ledger, Singleton>& c) {
    c.Publish("Test");
    c.Field<&Ledger::inits>("inits", Script);
  }
  int inits = 0;

 private:
  // Lets the base class call the private constructor, so that other code has to go through Ins.
  friend Singleton;
  Ledger() = default;
};

struct Singletons : CoreTest {
  Singletons() { meta::Register<Radio, Jukebox, Hermit, Ledger>(); }
};

TEST_F(Singletons, AManagerIsMadeOnceUnderTheBootObject) {
  SceneObject::New("BootObj");
  const Ref<Radio> radio = Radio::Ins();
  EXPECT_EQ(&radio->gameObject(), SceneObject::Find("BootObj/Radio").get());
  EXPECT_EQ(TakeLogged("Radio！Init"), 1);

  // A second copy added by hand is destroyed by the next step, and the first is neither replaced
  // nor initialised again.
  const Ref<Radio> second = SceneObject::New("Second").AddComponent<Radio>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(TakeLogged("创造了新的[MonoSingleton]Radio！"), 1);
  EXPECT_EQ(Radio::Ins().get(), radio.get());
  EXPECT_EQ(radio->inits, 1);
}

TEST_F(Singletons, ADestroyedManagerStaysAwayUntilThatIsCleared) {
  Radio::Ins()->gameObject().Destroy();
  Step();
  EXPECT_FALSE(Radio::Ins());
  EXPECT_EQ(TakeLogged("[MonoSingleton]【Radio】已被标记为销毁"), 1);

  // Destroying the object marked the class, and Ins refuses to make a new one until this mark is
  // cleared.
  Radio::ClearDestroy();
  const Ref<Radio> dismissed = Radio::Ins();
  dismissed->DestroySelf();
  // The successor is made while the dismissed manager still awaits destruction. When the step
  // finally destroys the old one, that must not unseat or mark the new one.
  const Ref<Radio> successor = Radio::Ins();
  Step();
  EXPECT_FALSE(dismissed);
  ASSERT_TRUE(successor);
  EXPECT_EQ(Radio::Ins().get(), successor.get());
}

TEST_F(Singletons, TheAttributeSaysWhetherAndFromWhatAManagerIsMade) {
  EXPECT_FALSE(Hermit::Ins());
  EXPECT_EQ(TakeLogged("欲访问单例【Hermit】不存在"), 1);

  engine::BuiltIn::UseFolder(folder.path());
  EXPECT_FALSE(Jukebox::Ins());
  EXPECT_EQ(TakeLogged("类型【Jukebox】ResPath设置了错误的路径【Box】"), 1);

  // The prefab can be found now but lacks the component, which is a different error from a wrong
  // path.
  folder.Write("bare/Box.prefab", R"({"name": "Box"})");
  engine::BuiltIn::UseFolder(folder / "bare");
  EXPECT_FALSE(Jukebox::Ins());
  EXPECT_EQ(TakeLogged("指定预制体未挂载该脚本【Jukebox】"), 1);

  folder.Write("full/Box.prefab", R"({"name": "Box", "components": [{"type": "Jukebox", "songs": 7}]})");
  engine::BuiltIn::UseFolder(folder / "full");
  EXPECT_EQ(Jukebox::Ins()->songs, 7);
  // The object takes the name of the class, not that of the prefab.
  EXPECT_EQ(Jukebox::Ins()->name(), "Jukebox");
}

TEST_F(Singletons, ScriptsReachAManagerThroughItsOwnClassAndItsBase) {
  // HasInstance is asked first, since reading Ins creates the manager. Creation initialises it
  // once and the explicit call makes 2. A ledger fetched after DestroyInstance is a new object
  // whose own count is 1.
  Lua(R"(
    local base = Game.Helper.MonoSingleton_Test_Sound_Radio
    assert(not base.HasInstance() and Test.Sound.Radio.Ins == base.Ins)
    base.Ins:Init()
    assert(base.Ins.inits == 2 and not pcall(function() base.Ins = nil end))

    local ledger = Test.Ledger.Ins
    assert(ledger == Game.Helper.Singleton_Test_Ledger.Ins and ledger.inits == 1)
    Test.Ledger.DestroyInstance()
    assert(not Test.Ledger.HasInstance() and Test.Ledger.Ins ~= ledger and Test.Ledger.Ins.inits == 1)
  )");
}

struct Noisy : BaseState {
  explicit Noisy(std::string letter = "?") : letter(std::move(letter)) {}
  void OnStateEnter() override { engine::Log::Info("+{}", letter); }
  void OnStateLeave() override { engine::Log::Info("-{}", letter); }
  void OnStateOverride() override { engine::Log::Info("v{}", letter); }
  void OnStateResume() override { engine::Log::Info("^{}", letter); }
  void Tick(int deltaMs) override { engine::Log::Info("{}{}", letter, deltaMs); }
  static void Describe(meta::Class<Noisy, BaseState>& c) { c.With(AutoRegisterAttribute{}); }
  std::string letter;
};

struct Heir : Noisy {
  // Inherits from a class with the attribute but carries none itself, so the machine must pass it
  // over.
  static void Describe(meta::Class<Heir, Noisy>&) {}
};

TEST(StateMachine, OverlaysStatesAndTicksOnlyTheTarget) {
  StateMachine machine;
  for (const char* name : {"a", "b", "c"}) machine.RegisterState(name, engine::Make<Noisy>(name));
  // The name is already taken, and the first state stays: the log shows "+a", not "+?".
  machine.RegisterState("a", engine::Make<Noisy>());
  machine.ChangeState("a");
  EXPECT_FALSE(machine.ChangeState("unknown"));
  // Pushing overlays "a", which stays the target of ticks, hence "a16". ChangeState then swaps the
  // top, "b", for "c" and makes "c" the target. Popping resumes "a", and Clear makes it leave. The
  // target outlives both, so the last tick still reaches "c".
  machine.Push("b");
  machine.Tick(16);
  machine.ChangeState("c");
  EXPECT_EQ(machine.TopStateName(), "c");
  machine.PopState();
  machine.Clear();
  machine.Tick(1);
  EXPECT_THAT(support::TakeLog(), testing::ElementsAre("+a", "va", "+b", "a16", "-b", "+c", "-c", "^a", "-a", "c1"));
}

TEST(StateMachine, RegistersTheClassesThatCarryAnAttributeThemselves) {
  meta::Register<Heir>();
  StateMachine machine;
  EXPECT_EQ(machine.RegisterStateByAttributes<AutoRegisterAttribute>().results().Count(), 1);
  EXPECT_TRUE(machine.GetState("Noisy"));
  EXPECT_THROW(machine.RegisterStateByAttributes<AutoRegisterAttribute>(5), engine::Error);
}

}  // namespace
}  // namespace game
