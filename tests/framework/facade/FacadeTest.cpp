/*
 * Checks that messages reach the views registered for their names, that a registered command takes
 * a message away from those views, and that managers are found and removed by name. Listen puts a
 * view on a new scene object that appends its label and the message name to heard. Send passes the
 * names to the facade in order, then returns the gathered text and empties it, so each expectation
 * sees its own batch.
 */
#include "framework/facade/Facade.h"
#include "framework/util/Util.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::SceneObject;
using Names = std::vector<std::string>;

struct Listener : View {
  std::function<void(IMessage&)> hear;

  void OnMessage(IMessage& message) override { hear(message); }
  static void Describe(meta::Class<Listener, View>&) {}
};

struct Stamp : ControllerCommand {
  void Execute(IMessage& message) override { SceneObject::New(message.Name()); }
};

class FacadeTest : public support::EngineTest {
 protected:
  Listener& Listen(const std::string& label, const Names& names) {
    auto& listener = SceneObject::New().AddComponent<Listener>();
    listener.hear = [this, label](IMessage& message) { heard += label + message.Name() + ' '; };
    Util::RegisterMessage(listener, names);
    return listener;
  }

  std::string Send(const Names& messages) {
    for (const std::string& message : messages) facade.SendMessageCommand(message);
    return std::exchange(heard, {});
  }

  Facade facade;
  std::string heard;
};

TEST_F(FacadeTest, ViewsHearTheirNamesUnlessACommandTakesThem) {
  // The double "a" in this list counts once: together with the registration below, one removal
  // still leaves "1a" heard, and the second removal ends it.
  Listener& first = Listen("1", {"a", "a"});
  Listen("2", {"b"});
  Util::RegisterMessage(first, Names{"a", "b"});
  Util::RemoveMessage(first, Names{"a"});
  EXPECT_EQ(Send({"a", "b", "c"}), "1a 1b 2b ");

  Util::RemoveMessage(first, Names{"a"});
  facade.RegisterMultiCommand(KindOf<Stamp>(), Names{"b"});
  EXPECT_EQ(Send({"a", "b"}), "");
  EXPECT_TRUE(SceneObject::Find("b"));
  facade.RemoveMultiCommand(Names{"b"});
  EXPECT_EQ(Send({"b"}), "1b 2b ");
}

TEST_F(FacadeTest, AViewMayDestroyAndAddOthers) {
  Listener& first = Listen("1", {"a"});
  Listener& second = Listen("2", {"a"});
  Listen("3", {"a"});
  // The audience changes during delivery: the destroyed second view must not be called, and the
  // fourth, added meanwhile, must not hear the message that created it, so "3a " is left.
  first.hear = [&](IMessage&) {
    second.DestroyImmediate();
    Listen("4", {"a"});
  };
  EXPECT_EQ(Send({"a"}), "3a ");
}

TEST_F(FacadeTest, AMessageHasATextForm) {
  EXPECT_EQ(Message("x").ToString(), "Notification Name: x\nBody:null\nType:null");
  EXPECT_EQ(Message("x", lua::Value(5), "t").ToString(), "Notification Name: x\nBody:5\nType:t");
}

TEST_F(FacadeTest, ManagersAreKeptByName) {
  SceneObject& owner = SceneObject::New("GameManager");
  const engine::Ref<View> manager = facade.AddManager<View>("m");
  facade.AddManager("m", owner);
  EXPECT_EQ(facade.AddManager<View>("m"), manager);
  EXPECT_EQ(owner.GetComponent<View>(), manager);
  facade.RemoveManager("m");
  Step();
  EXPECT_FALSE(manager || facade.GetManager<engine::Object>("m"));
}

}  // namespace
}  // namespace game
