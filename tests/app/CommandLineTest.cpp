/*
 * Runs the client and the packer as processes of their own and judges them by exit status, output
 * and error text. Bad arguments must end with status 2 and one line that names the culprit, while
 * a failure in the work itself gives 1. RunProgram() returns a finished run, whereas
 * support::Program keeps the client running so that a test can signal it.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "support/Environment.h"
#include "support/Program.h"

namespace {

using namespace testing;
using support::RunProgram;
using Arguments = std::vector<std::string>;

// MatchesRegex has to match the whole text, so this accepts one line with its newline and refuses
// a second line or a missing newline.
auto OneLineWith(const std::string& text) { return AllOf(HasSubstr(text), MatchesRegex("[^\n]*\n")); }

TEST(CommandLine, TheClientSaysWhichArgumentIsUnusable) {
  const support::TemporaryFolder folder;
  const std::string file = folder.Write("taps.txt", "1 pause\n2 jump");
  const std::pair<Arguments, std::string> cases[] = {
      {{"--wat"}, "--wat"},
      {{"--package", folder / "missing"}, "--package"},
      {{"--platform", "android"}, "--package"},
      {{"--platform", "toaster"}, "--platform"},
      {{"--data", file}, "--data"},
      {{"--scene", "city"}, "--scene"},
      {{"--size", "0x750"}, "--size"},
      {{"--size", "1334x750x2"}, "--size"},
      {{"--frames", "many"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--step", "nan"}, "--step"},
      {{"--input", file}, "taps.txt:2"},
      {{"--input", folder / "missing"}, "--input"},
      {{"--screenshot"}, "--screenshot"},
  };
  for (auto [arguments, named] : cases) {
    // The usable arguments go in front. A case that names --package thus gives it a second time,
    // and must still fail.
    arguments.insert(arguments.begin(), {"--headless", "--package", folder.path()});
    const support::Finished run = RunProgram("gameclient", arguments);
    EXPECT_EQ(run.status, 2) << named;
    EXPECT_THAT(run.err, OneLineWith(named));
  }
  EXPECT_THAT(RunProgram("gameclient", {}), FieldsAre(2, "", OneLineWith("--package")));
  EXPECT_THAT(RunProgram("gameclient", {"--help"}), FieldsAre(0, HasSubstr("--screenshot"), ""));
}

TEST(CommandLine, TheClientEndsWellOnAnInterruptAndFailsWhenItCannotOpenAWindow) {
  const support::TemporaryFolder folder;
  const Arguments arguments = {"--package", folder.path(), "--data", folder / "data"};
  Arguments headless = arguments;
  headless.push_back("--headless");
  support::Program client("gameclient", headless);
  // The signal has to wait for this line, or it could arrive before the client has started.
  ASSERT_TRUE(client.AwaitOutput("GameFramework Init"));
  client.Signal(SIGINT);
  EXPECT_EQ(client.Wait().status, 0);

  // SDL takes its video driver from the environment.
  const support::Environment driver("SDL_VIDEODRIVER", "no-such-driver");
  const support::Finished run = RunProgram("gameclient", arguments);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, EndsWith("\n"));
  EXPECT_THAT(run.err, HasSubstr("gameclient: Cannot start the video system"));
}

TEST(CommandLine, ThePackerPacksOrNamesTheBadLine) {
  const support::TemporaryFolder folder;
  const Arguments arguments = {folder / "source", folder / "package", "--res-version", "12"};
  EXPECT_THAT(RunProgram("gamepack", arguments), FieldsAre(2, "", OneLineWith("SOURCE")));

  folder.Write("source/lua/Main.lua", "\nend");
  EXPECT_THAT(RunProgram("gamepack", arguments), FieldsAre(1, "", OneLineWith("Main.lua:2:")));

  folder.Write("source/lua/Main.lua", "return");
  EXPECT_THAT(RunProgram("gamepack", arguments), FieldsAre(0, "", ""));
  EXPECT_EQ(engine::files::Read(folder / "package/StreamingAssets/resver.zqt"), "RESOURCE_VERSION=12\n");
}

}  // namespace
