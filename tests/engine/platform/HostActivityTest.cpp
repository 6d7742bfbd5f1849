#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

using DesktopHost = support::EngineTest;

struct Inbox : Component {
  std::vector<std::string> texts;

  void Receive(const std::string& text) {
    // Lets one message fail in the middle of a series, to show that those after it still arrive.
    if (text == "bad") throw Error("unreadable");
    texts.push_back(text);
  }
  static void Describe(meta::Class<Inbox, Component>& c) { c.Method<&Inbox::Receive>("Receive", ByName); }
};

TEST_F(DesktopHost, QuitsHasNoNotchAndPretendsNothingElse) {
  HostActivity& host = HostActivity::Current();
  EXPECT_EQ(host.Call<std::string>("NotchScreen"), "false#0#0#0#0");
  // The error gives the signature derived from the arguments but not their values, so "secret"
  // must not appear.
  EXPECT_THAT([&] { host.Call("Pay", "secret", 1, true, 0.5F); },
              ThrowsMessage<Error>(
                  testing::StrEq("Cannot call void Pay(String, int, boolean, float): no publisher SDK is present")));
  // A known name with the wrong arguments or result type is refused too.
  EXPECT_THROW(host.Call("QuitApp", 1), Error);
  EXPECT_THROW(host.Call<bool>("NotchScreen"), Error);
  EXPECT_FALSE(Application::quitting());
  host.Call("ExitApp");
  EXPECT_TRUE(Application::quitting());
}

TEST_F(DesktopHost, DeliversMessagesFromAnyThreadInTheNextFrame) {
  const Inbox& inbox = SceneObject::New("Inbox").AddComponent<Inbox>();
  // The thread is joined before the check, so the empty inbox shows that posting alone delivers
  // nothing.
  std::thread([&host = HostActivity::Current()] {
    host.Post("Nobody", "Receive", "lost");
    for (const char* text : {"first", "bad", "second"}) host.Post("Inbox", "Receive", text);
  }).join();
  EXPECT_THAT(inbox.texts, ElementsAre());
  Step(2);
  EXPECT_THAT(inbox.texts, ElementsAre("first", "second"));
  EXPECT_EQ(support::TakeLogged("unreadable"), 1);
}

}  // namespace
}  // namespace engine
