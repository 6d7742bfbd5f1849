/*
 * Drives the network manager from Lua against a loopback server and checks the events scripts
 * receive, how deliveries are shared out over frames, and the byte buffer's format. The script's
 * OnSocket notes each event as "code:text" and then calls react, which a test may define to fail,
 * sleep or queue more. Events arrive only while frames are stepped, so TakeEvents steps until
 * enough are there, then returns and clears them all.
 */
#include <thread>

#include "framework/net/NetworkManager.h"
#include "support/GameTest.h"
#include "support/Loopback.h"

namespace game {
namespace {

using namespace std::literals;
using support::TakeLogged;
using testing::HasSubstr;

class NetworkManagerTest : public support::GameTest {
 protected:
  NetworkManagerTest() {
    Boot({{"lua/Main.lua", R"(
      net, events, NetWork = ClientFramework.NetworkManager.Ins, {}, {}
      function NetWork.OnSocket(code, text)
        events[#events + 1] = code .. ":" .. text
        if react then react(code, text) end
      end
    )"}});
  }

  std::string TakeEvents(int count) {
    StepUntil([&] { return Lua<int>("return #events") >= count; });
    return Lua<std::string>("local text = table.concat(events, ' ') events = {} return text");
  }

  // The scripts set the address themselves, as the manager reads it from AppConst. No frame is
  // stepped here, so the 101 event is still to come when this returns.
  support::LoopbackSocket Connect() {
    SetGlobal("port", server.port());
    Lua("local const = ClientFramework.AppConst const.SocketAddress, const.SocketPort = '127.0.0.1', port");
    Lua("net:SendConnect()");
    return server.Accept();
  }

  support::LoopbackServer server;
};

TEST_F(NetworkManagerTest, ScriptsTalkToAServer) {
  const auto peer = Connect();
  peer.Send(Frame{0xFFFFFFFF, "hi"}.Encode() + Frame{2, ""}.Encode());
  // The command id reaches scripts as a signed 32-bit number, so 0xFFFFFFFF becomes -1, and the
  // payload arrives as base64.
  EXPECT_EQ(TakeEvents(3), "101: -1:aGk= 2:");

  // 21844 groups of four characters decode to 65532 bytes, one more than fits: the two-byte length
  // also counts the four bytes of the command, and 65535 - 4 is 65531.
  EXPECT_THAT(LuaError("net:SendMessage(1, ('AAAA'):rep(21844))"), HasSubstr("65532 bytes"));
  // The counts include headers: 2 + 4 + 2 = 8 bytes sent, and 8 + 6 = 14 received.
  Lua("net:SendMessage(4294967295, 'aGk=') assert(net:GetNetSend() == 8 and net:GetNetReceived() == 14)");
  EXPECT_EQ(peer.Receive(8), "\0\6\xFF\xFF\xFF\xFFhi"s);

  Lua("net:Logout() net:SendMessage(1, '')");
  EXPECT_EQ(TakeEvents(1), "103:WriteMessage Fail");
  EXPECT_EQ(TakeLogged("Protocal:Exception, Exception:WriteMessage Fail"), 1);
}

TEST_F(NetworkManagerTest, ScriptsStartTheirSideAndKnowTheConnectionCodes) {
  Lua("function NetWork.Start(...) started = select('#', ...) end net:Unload() net:OnInit()");
  EXPECT_EQ(Lua<int>("return started"), 0);
  EXPECT_TRUE(
      Lua<bool>("local P = ClientFramework.Protocal "
                "return P.Connect == 101 and P.ConnectFail == 102 and P.Exception == 103 and P.Disconnect == 104"));
}

TEST_F(NetworkManagerTest, ARestartClosesTheConnectionSilently) {
  const auto peer = Connect();
  EXPECT_EQ(TakeEvents(1), "101:");
  Restart();
  // An empty read means the end of the stream. The next TakeEvents then has to show 101 alone,
  // with no trace of the old connection's end.
  EXPECT_EQ(peer.Receive(1), "");
  const auto next = Connect();
  EXPECT_EQ(TakeEvents(1), "101:");
  EndEngine();
}

TEST_F(NetworkManagerTest, AnErrorPutsTheRestOffToTheNextFrame) {
  Lua(R"(
    function react(code) if code == 1 then error("handler failed") elseif code == 2 then net:AddEvent(3, "c") end end
    net:AddEvent(1, "a")
    ClientFramework.NetworkManager.AddEvent(2, "b")
  )");
  // Had the second event gone out in the same frame, it would stand here too. The one added by the
  // handler of 2 does go out together with it.
  EXPECT_EQ(TakeEvents(1), "1:a");
  EXPECT_EQ(TakeEvents(1), "2:b 3:c");
  EXPECT_EQ(TakeLogged("handler failed"), 1);
}

TEST_F(NetworkManagerTest, EventsThatBreedEventsDoNotHoldTheFrameUp) {
  // Each delivery queues another event, so the queue never runs empty and only the frame's time
  // share can end a delivery.
  Lua("function react() net:AddEvent(1, '') end react()");
  Step();
  const int first = Lua<int>("return #events");
  EXPECT_GT(first, 1) << "what a handler queues goes in the same frame, within its share";
  Step();
  EXPECT_GT(Lua<int>("return #events"), first);
}

TEST_F(NetworkManagerTest, ASlowHandlerSpreadsABurstOverFrames) {
  // At 2 ms each, the thousand events need two seconds; a share of 10 ms lets about five through
  // per frame.
  Lua("local sleep = require('socket.core').sleep "
      "function react() sleep(0.002) end for i = 1, 1000 do net:AddEvent(i, '') end");
  Step();
  const int first = Lua<int>("return #events");
  EXPECT_GE(first, 1);
  EXPECT_LE(first, 50) << "a delivery takes about 10 ms of real time, whatever the clock";
  Step();
  EXPECT_GT(Lua<int>("return #events"), first);
}

TEST_F(NetworkManagerTest, FramesThatTheServerNeverTakesEndTheConnection) {
  const auto peer = Connect();
  EXPECT_EQ(TakeEvents(1), "101:");
  Lua("payload = ClientFramework.Util.EncodeBase64(('x'):rep(65000)) function react() ended = true end");
  // Stops the loop if the connection never ends: each round queues 20 frames of 65006 bytes, so
  // about 52 rounds reach the 64 MiB.
  constexpr int64_t kFarBeyondTheBound = int64_t{64} << 20;
  while (!Lua<bool>("return ended == true") && Lua<int64_t>("return net:GetNetSend()") < kFarBeyondTheBound) {
    Lua("for _ = 1, 20 do net:SendMessage(1, payload) end");
    Step();
  }
  // The frame that breaks the bound is somewhere inside a batch of 20, and each later one in that
  // batch fails on its own, so the number of WriteMessage failures varies.
  EXPECT_THAT(TakeEvents(1),
              testing::MatchesRegex("103:OnWrite Error:The peer takes no data( 103:WriteMessage Fail)*"));
  EXPECT_EQ(TakeLogged("Exception:OnWrite Error:The peer takes no data"), 1);
  TakeLogged("Exception:WriteMessage Fail");
}

TEST_F(NetworkManagerTest, AFloodWaitsInTheServersSocketUntilTheScriptsTakeIt) {
  constexpr int kFrames = 16384;
  std::string stream;
  // Each frame takes 2 + 4 + 4096 bytes, about 67 MB in all, and carries its index as the command,
  // so loss or reordering shows.
  for (int i = 0; i < kFrames; ++i) stream += Frame{static_cast<uint32_t>(i), std::string(4096, 'x')}.Encode();
  const auto peer = Connect();
  EXPECT_EQ(TakeEvents(1), "101:");
  // The event is removed at once to keep the table small. Lua evaluates the right side first, so
  // code is compared with count before it grows.
  Lua("count, inOrder = 0, true "
      "function react(code) events[#events], inOrder, count = nil, inOrder and code == count, count + 1 end");

  const size_t sent = peer.SendUntilStalled(stream, 500);
  EXPECT_LT(sent, stream.size()) << "the flood must wait in the sockets while no frame takes it";
  // The rest is sent from a second thread because this one has to step the frames that make room.
  // Declared last, the thread is joined before the socket and the stream go.
  const std::jthread rest([&] { peer.SendUntilStalled(std::string_view(stream).substr(sent), 10000); });
  StepUntil([&] { return Lua<int>("return count") == kFrames; });
  EXPECT_TRUE(Lua<bool>("return inOrder"));
}

TEST_F(NetworkManagerTest, AByteBufferWritesAndReadsItsFormats) {
  // The long travels as text because 9007199254740993 is 2^53 + 1, which a Lua number of double
  // precision cannot hold. Strings carry a two-byte count, so 65536 characters are refused; byte
  // blocks carry four bytes, and a count beyond the remaining data must fail. A buffer made for
  // writing cannot be read, nor the other way round.
  const auto bytes = Lua<std::string>(R"(
    local writer = ClientFramework.ByteBuffer.New()
    writer:WriteShort(1) writer:WriteFloat(1) writer:WriteString("abc") writer:WriteBytes("\0\255")
    writer:WriteByte(255) writer:WriteInt(-2) writer:WriteLong("9007199254740993") writer:WriteDouble(0.5)
    assert(not pcall(writer.WriteString, writer, ("x"):rep(65536)) and not pcall(writer.ReadByte, writer))

    local reader = ClientFramework.ByteBuffer.New(writer:ToBytes())
    assert(reader:ReadShort() == 1 and reader:ReadFloat() == 1 and reader:ReadString() == "abc")
    assert(reader:ReadBuffer() == "\0\255" and reader:ReadByte() == 255 and reader:ReadInt() == -2)
    assert(reader:ReadLong() == "9007199254740993" and reader:ReadDouble() == 0.5 and reader:Len() == 38)
    assert(not pcall(reader.ReadByte, reader) and not pcall(reader.WriteByte, reader, 0))
    for _, count in ipairs { "\255\255\255\255", "\2\0\0\0x" } do
      assert(not pcall(reader.ReadBytes, ClientFramework.ByteBuffer.New(count)))
    end
    reader:Close()
    assert(not pcall(reader.Len, reader))
    return writer:ToBytes()
  )");
  // Integers and counts are little-endian, float and double big-endian. The sizes 2 + 4 + 5 + 6 +
  // 1 + 4 + 8 + 8 give the 38 checked above, so the refused string left nothing behind.
  EXPECT_EQ(SocketClient::BytesToHex(bytes),
            "0100"
            "3F800000"
            "0300616263"
            "0200000000FF"
            "FF"
            "FEFFFFFF"
            "0100000000002000"
            "3FE0000000000000");
}

}  // namespace
}  // namespace game
