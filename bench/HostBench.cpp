/*
 * Runs the game client against local servers and measures socket throughput, behaviour under a
 * flood, start-up and repeated restarts. Three of the marks step a RunningGame inside this
 * process, so its memory, threads and open files can be read directly; HeadlessStart launches the
 * program itself and reads what it prints. Lua scripts play the game's part, and two of the marks
 * step until a script sets the global done.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "Marks.h"
#include "RunningGame.h"
#include "framework/lua/LuaManager.h"
#include "framework/net/Frame.h"
#include "support/Loopback.h"
#include "support/Program.h"

namespace {

namespace fs = std::filesystem;

using bench::PackedGame;
using bench::RunningGame;

// A count of /proc/self/fd includes the descriptor opened for the listing itself; that is in both
// of the counts compared and cancels out.
double Entries(const char* folder) { return static_cast<double>(std::distance(fs::directory_iterator(folder), {})); }

}  // namespace

MARK(SocketFrames) {
  constexpr int kFrames = 500'000;
  const std::string frame = game::Frame{7, std::string(64 - game::Frame::kHeaderSize, 'x')}.Encode();
  std::string stream;
  for (int i = 0; i < kFrames; ++i) stream += frame;

  RunningGame game;
  game.EnterSetupScene();
  game.Scripts().globals().Set("frames", kFrames);
  // Both paths end in the same OnSocket. The Lua loop reads a six-byte header, two bytes of length
  // and four of code, high byte first. The length includes the code, so a payload of 58 bytes is
  // announced as 62, and 62 - 4 are read. The loop blocks until the last frame, so done is already
  // set when it returns.
  game.Scripts().Run(R"(
    local network, const = ClientFramework.NetworkManager.Ins, ClientFramework.AppConst
    local frames, count = frames
    NetWork = {}
    function NetWork.OnSocket(code, text)
      if code == 7 then count = count + 1 end
      if count == frames then done = true end
    end
    function ThroughHost() count, done = 0, nil network:SendConnect() end
    function ThroughLuaSocket()
      local peer, b64, handle = require("socket.core").tcp(), require("mime.core").b64, NetWork.OnSocket
      assert(peer:connect(const.SocketAddress, const.SocketPort))
      count = 0
      for _ = 1, frames do
        local a, b, c, d, e, f = peer:receive(6):byte(1, 6)
        handle(((c * 256 + d) * 256 + e) * 256 + f, (b64(peer:receive(a * 256 + b - 4))))
      end
      peer:close()
    end)");

  const auto receive = [&](const char* function) {
    // Serves from its own thread, as the main thread has to connect and read meanwhile; the thread
    // is joined when receive returns.
    const std::jthread serving([&] { game.server.Accept().Send(stream); });
    game.Scripts().FindFunction(function).Call();
    game.StepUntil("done");
  };
  // The Lua loop's time over the host's equals the host's frames a second over the loop's: 2 s
  // over 1 s means twice the rate.
  const double ratio = bench::Ratio([&] { receive("ThroughLuaSocket"); }, [&] { receive("ThroughHost"); });
  bench::AtLeast(state, "64-byte frames a second into a script, over a LuaSocket loop's", ratio, 1);
}

/// A server that floods the client with small frames for four seconds: the queue stops the reading, so memory stays
/// flat (about 2 MiB gained), and the delivery's budget keeps every frame short (about 10 ms at the longest).
MARK(SocketFlood) {
  using std::chrono::steady_clock;
  constexpr auto kFlood = std::chrono::seconds(4);
  const std::string frame = game::Frame{7, std::string(64 - game::Frame::kHeaderSize, 'x')}.Encode();
  std::string burst;
  for (int i = 0; i < 1000; ++i) burst += frame;

  // On the real clock, where a delivery keeps to its share of the frame.
  RunningGame game({}, std::nullopt);
  game.EnterSetupScene();
  game.Scripts().Run(R"(
    NetWork = {}
    function NetWork.OnSocket(code, text) print(code, text) end
    ClientFramework.NetworkManager.Ins:SendConnect())");
  const double before = bench::ResidentMebibytes();
  std::atomic<bool> flooding = true;
  const std::jthread server([&] {
    const auto peer = game.server.Accept();
    // The four seconds start once the client is connected. A Send may wait for the client to read,
    // so the main loop keeps stepping until the flag falls.
    for (const auto end = steady_clock::now() + kFlood; steady_clock::now() < end;) peer.Send(burst);
    flooding = false;
  });
  double peak = before;
  std::chrono::duration<double> longest{};
  while (flooding) {
    const auto start = steady_clock::now();
    game.Step();
    longest = std::max<std::chrono::duration<double>>(longest, steady_clock::now() - start);
    peak = std::max(peak, bench::ResidentMebibytes());
  }
  bench::AtMost(state, "MiB gained in a 4-second flood of 64-byte frames into a script that prints each", peak - before,
                32);
  bench::AtMost(state, "the flood's longest frame, ms", longest.count() * 1000, 50);
}

MARK(HeadlessStart) {
  const PackedGame game(std::map<std::string, std::string>{{"lua/Main.lua", R"lua(
    local now, status = require("socket.core").gettime(), io.open("/proc/self/status"):read("*a")
    print(("> %f %s"):format(now, status:match("VmHWM:%s*(%d+)")))
    Engine.Application.Quit())lua"}});
  double quickest = 1e9;
  double kibibytes = 1e9;
  for (int round = 0; round < 15; ++round) {
    // Wall-clock time since the epoch, as the script's gettime gives in the other process;
    // readings of a steady clock could not be compared with it.
    const std::chrono::duration<double> launched = std::chrono::system_clock::now().time_since_epoch();
    const support::Finished run = support::RunProgram(
        "gameclient",
        {"--package", game.package(), "--data", game.data(), "--scene", "setup", "--headless", "--step", "0.03"});
    double reached = 0;
    // Skips the newline, the ">" and the space before the figures: "> 12.5 30720" gives 12.5
    // seconds and 30,720 KiB, which is 30 MiB.
    std::istringstream(run.out.substr(run.out.find("\n> ") + 3)) >> reached >> kibibytes;
    quickest = std::min(quickest, reached - launched.count());
  }
  bench::AtMost(state, "milliseconds from launch to Main.lua", quickest * 1000, 50);
  bench::AtMost(state, "MiB by then", kibibytes / 1024, 40);
}

MARK(Restarts) {
  // Each start leaves things for the next restart to clear away: a coroutine still waiting, an
  // open connection and an object made from the prefab.
  RunningGame game({{"assets/things/box/Box.prefab", R"({"name": "Box"})"}, {"lua/Main.lua", R"(
    GameApp, NetWork = {}, {}
    ClientFramework.GameManager.Ins:StartGameLogic()
    coroutine.start(coroutine.wait, 1000)
    ClientFramework.NetworkManager.Ins:SendConnect()
    function NetWork.OnSocket()
      ClientFramework.ResourceManager.Ins:LoadPrefabAsyn("box", "Box", function(assets)
        done = Engine.SceneObject.Instantiate(assets[1])
      end)
    end)"}});
  const auto restart = [&](int times) {
    std::optional<support::LoopbackSocket> peer;
    for (int i = 0; i < times; ++i) {
      game.EnterSetupScene();
      // The new peer is accepted before the old one is closed, and the last is still open when the
      // figures are read, so both samples include one.
      peer.emplace(game.server.Accept());
      game.StepUntil("done");
    }
    return std::array{bench::ResidentMebibytes(), Entries("/proc/self/task"), Entries("/proc/self/fd")};
  };
  const auto before = restart(20);
  const auto after = restart(200);
  bench::AtMost(state, "MiB gained in 200 restarts", after[0] - before[0], 1);
  bench::AtMost(state, "threads gained", after[1] - before[1], 0);
  bench::AtMost(state, "open files gained", after[2] - before[2], 0);
}
