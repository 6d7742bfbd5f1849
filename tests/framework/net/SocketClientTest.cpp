/*
 * Checks the frame format and the socket client against real loopback connections, without the
 * engine or Lua. The fixture is itself the client's sink: Take queues events under a mutex, and
 * Next waits for them on the test's thread. Each test must take all events it causes, because the
 * destructor closes the client and expects none left; this is how silent closes and single failure
 * events are verified. Name look-ups go through a resolver with a few made-up hosts, so that slow
 * and empty answers can be produced at will.
 */
#include <chrono>
#include <condition_variable>
#include <future>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "core/frame/Loom.h"
#include "engine/base/Error.h"
#include "framework/net/SocketClient.h"
#include "framework/util/Base64.h"
#include "support/ExpectedLog.h"
#include "support/Loopback.h"

namespace game {
namespace {

using namespace std::literals;
using testing::Pair;
using testing::StartsWith;
using Event = std::pair<int, std::string>;

TEST(FrameTest, LaysOutLengthCommandAndPayloadBigEndian) {
  // The length counts the command and the payload but not itself: 4 + 2 = 6. The longest payload,
  // 65531 bytes, therefore gives 65535, or FF FF.
  EXPECT_EQ((Frame{0x01020304, "hi"}.Encode()), "\0\6\1\2\3\4hi"s);
  EXPECT_THAT((Frame{1, std::string(65531, 'x')}.Encode()), StartsWith("\xFF\xFF"));
}

TEST(FrameTest, AStreamCutAnywhereGivesTheSameFrames) {
  // The fixed seed makes the cuts repeatable.
  std::mt19937 random(7);
  std::vector<Event> sent;
  std::string stream;
  // The sizes include the empty payload, also twice in a row, and the largest one allowed.
  for (const size_t size : {0, 1, 5, 65531, 0, 0, 300, 8192, 2}) {
    sent.emplace_back(random(), std::string(size, static_cast<char>(random())));
    stream += Frame{static_cast<uint32_t>(sent.back().first), sent.back().second}.Encode();
  }
  for (const size_t longestPiece : {1, 7, 8192, 100000}) {
    FrameCutter cutter;
    std::vector<Event> received;
    for (size_t start = 0, size = 0; start < stream.size(); start += size) {
      // Pieces have a random length from 1 to longestPiece, so cuts fall inside the length, the
      // command and the payload, and one piece may hold several frames. A size beyond the end is
      // harmless, as substr shortens it.
      size = 1 + random() % longestPiece;
      cutter.Append(std::string_view(stream).substr(start, size));
      while (const auto frame = cutter.Next()) received.emplace_back(frame->commandId, frame->payload);
    }
    EXPECT_TRUE(received == sent) << longestPiece;
    EXPECT_EQ(cutter.remaining(), "");
  }
}

class SocketClientTest : public testing::Test, private SocketClient::Sink {
 protected:
  // Closing here, and not only in the client's own destructor, ends the deliveries while Take can
  // still be called on this object.
  ~SocketClientTest() override {
    client.Close();
    EXPECT_THAT(events_, testing::IsEmpty());
  }

  Event Next() {
    std::unique_lock lock(mutex_);
    // The time limit turns a missing event into a failed comparison instead of a hanging test.
    if (!arrived_.wait_for(lock, 10s, [&] { return !events_.empty(); })) return {0, "no event"};
    const Event event = events_.front();
    events_.pop_front();
    return event;
  }

  /// The next event, which must have come with its warning.
  Event NextFailure() {
    const Event event = Next();
    Loom::Tick();
    EXPECT_EQ(support::TakeLogged("Client.ConnectFail----->>false Protocal:"), 1);
    return event;
  }

  support::LoopbackSocket Connect(const std::string& host = "127.0.0.1") {
    client.ConnectServer(host, server.port(), 10000);
    EXPECT_EQ(Next(), Event(101, ""));
    return server.Accept();
  }

  /// Sends a frame once the bound has room for it; false when it had none for `patience`, as when the peer reads
  /// nothing and the system's buffers are full.
  bool SendWhenRoom(uint32_t id, std::string_view payload, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Waiting for room matters because a frame that does not fit is not merely refused: it ends
    // the connection.
    while (client.QueuedBytes() + Frame::kHeaderSize + payload.size() > SocketClient::kMostQueuedBytes) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    client.WriteMessageByte(id, payload);
    return true;
  }

  /// Sends to a peer that reads nothing until the waiting frames leave no room for a header alone.
  void FillTheBound() {
    const std::string payload(60000, 'x');
    while (SendWhenRoom(1, payload, 500ms)) {
    }
    // Full-size frames no longer fit, so the gap is closed with shorter ones. With 70000 bytes
    // left, a frame of 60000 including its 6-byte header goes first, then one of 10000. It ends
    // with fewer than 6 bytes free, where even an empty frame is too much.
    for (size_t rest = SocketClient::kMostQueuedBytes - client.QueuedBytes(); rest >= Frame::kHeaderSize;) {
      ASSERT_TRUE(SendWhenRoom(1, std::string(std::min(rest, size_t{60000}) - Frame::kHeaderSize, 'x'), 0ms));
      rest = SocketClient::kMostQueuedBytes - client.QueuedBytes();
    }
  }

 private:
  // Guards events_, which Take fills while the test's thread waits in Next.
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Event> events_;

  bool Take(int code, std::string text) override {
    const std::lock_guard lock(mutex_);
    events_.emplace_back(code, std::move(text));
    arrived_.notify_one();
    return true;
  }
  // This sink has no limit of its own, so reading goes on at once.
  void AwaitRoom(std::function<void()> resume) override { resume(); }

 protected:
  support::LoopbackServer server{0};
  /// The name "slow" resolves only once the test says so, or is over.
  std::promise<void> slowAnswer;
  // Declared last and so destroyed first, while the sink's members and the promise still exist.
  // The look-up for "slow" uses wait and not get, so a promise dropped at the end of a test wakes
  // it without an exception.
  SocketClient client{*this,
                      [answer = slowAnswer.get_future().share()](const std::string& host) -> std::vector<std::string> {
                        if (host == "nowhere") return {};
                        if (host == "several") return {"127.0.0.2", "::1", "127.0.0.1"};
                        if (host != "slow") return NameLookup::SystemResolver(host);
                        answer.wait();
                        return {"127.0.0.1"};
                      }};
};

TEST_F(SocketClientTest, ExchangesFramesUntilTheServerLeaves) {
  auto peer = Connect("several");
  // The first of the three resolved addresses is the one used.
  EXPECT_EQ(client.ResolvedIPAddress(), "127.0.0.2");
  client.WriteMessage(7, "aGk=");
  EXPECT_EQ(peer.Receive(8), "\0\6\0\0\0\7hi"s);

  // The last three bytes announce five but bring only one, so they stay as an unfinished tail.
  // They still count as received: 10 + 6 + 3 = 19.
  peer.Send(Frame{0x80000000, "abcd"}.Encode() + Frame{9, ""}.Encode() + "\0\5\xAB"s);
  EXPECT_EQ(Next(), Event(INT32_MIN, "YWJjZA=="));
  EXPECT_EQ(Next(), Event(9, ""));
  peer.Close();
  EXPECT_EQ(NextFailure(), Event(104, "bytesRead < 1"));
  EXPECT_EQ(client.BytesSend(), 8);
  EXPECT_EQ(client.BytesReceived(), 19);
  EXPECT_EQ(client.state(), SocketClient::State::DisconnectedState);
  client.PrintBytes();
  EXPECT_EQ(support::TakeLogged("0005AB"), 1);

  // The socket is a temporary, so the peer sends its frame and closes at the end of this
  // statement, which explains the 104 below. Had the tail 00 05 AB stayed, the new bytes would
  // have completed it into a wrong frame.
  Connect().Send(Frame{1, ""}.Encode());
  EXPECT_EQ(Next(), Event(1, "")) << "the old connection's tail must be gone";
  EXPECT_EQ(NextFailure().first, 104);
}

TEST_F(SocketClientTest, ALengthBelowFourEndsTheConnectionAfterTheGoodFrames) {
  // A length must cover at least the four bytes of the command; 0 and 3 are the two ends of the
  // range below that.
  for (const char length : {0, 3}) {
    const auto peer = Connect();
    peer.Send(Frame{1, ""}.Encode() + '\0' + length + "junkjunk");
    EXPECT_EQ(Next(), Event(1, ""));
    EXPECT_THAT(NextFailure(), Pair(103, StartsWith("OnRead Error:")));
    EXPECT_FALSE(client.Connected());
  }
}

TEST_F(SocketClientTest, ARefusedPayloadWritesNothingAndKeepsTheConnection) {
  const auto peer = Connect();
  EXPECT_THROW(client.WriteMessageByte(1, std::string(65532, 'x')), engine::Error);
  EXPECT_THROW(client.WriteMessage(1, "not base64!"), engine::Error);
  client.WriteMessage(2, "");
  client.Logout();
  // Six bytes before the end of the stream prove that neither refused payload put anything on the
  // wire, and that a frame written just before Logout still goes out.
  EXPECT_EQ(peer.Receive(100), "\0\4\0\0\0\2"s);

  client.WriteMessage(3, "");
  EXPECT_EQ(NextFailure(), Event(103, "WriteMessage Fail"));
}

TEST_F(SocketClientTest, FramesStayWholeAndOrderedForAPeerThatReadsLate) {
  const auto peer = Connect();
  // Each id has its own payload length, so a lost, swapped or torn frame cannot compare equal.
  const auto payload = [](uint32_t id) { return std::string(65531 - id, static_cast<char>(id)); };
  constexpr uint32_t kFarMoreThanTheSystemBuffers = 400;
  uint32_t whole = 0;
  std::jthread reader;  // begins once the frames have filled the system's buffers and the bound
  for (uint32_t id = 0; id < kFarMoreThanTheSystemBuffers; ++id) {
    // The first failure to find room starts the reader; the same frame is then retried with a
    // longer wait, so none is skipped.
    if (SendWhenRoom(id, payload(id), 500ms)) continue;
    if (!reader.joinable()) {
      reader = std::jthread([&] {
        // An exception leaving the thread would end the whole program; caught here, it leaves
        // whole too small and the test fails normally.
        try {
          for (; whole < kFarMoreThanTheSystemBuffers; ++whole) {
            const std::string frame = Frame{whole, payload(whole)}.Encode();
            if (peer.Receive(frame.size()) != frame) return;
          }
        } catch (const std::runtime_error&) {
        }
      });
    }
    ASSERT_TRUE(SendWhenRoom(id, payload(id), 10s)) << id;
  }
  // Only after the join may this thread read whole, which the reader changes without a lock.
  reader.join();
  EXPECT_EQ(whole, kFarMoreThanTheSystemBuffers);
  EXPECT_TRUE(client.Connected());
  client.Close();
}

TEST_F(SocketClientTest, AResetDuringAWriteGivesOneEventAndLetsTheFramesGoAtOnce) {
  auto peer = Connect();
  FillTheBound();
  peer.Reset();
  // Either the reading or the writing side may notice the reset first, so both texts are allowed,
  // but only one event may come.
  EXPECT_THAT(NextFailure(), Pair(103, testing::ContainsRegex("^On(Read|Write) Error:")));
  EXPECT_EQ(client.QueuedBytes(), 0);
}

TEST_F(SocketClientTest, AFramePastTheBoundEndsTheConnectionAsASilentPeerDoes) {
  const auto peer = Connect();
  FillTheBound();
  const int64_t sent = client.BytesSend();
  // An empty frame still needs its six-byte header, which no longer fits after FillTheBound.
  client.WriteMessageByte(1, "");
  EXPECT_EQ(NextFailure(), Event(103, "OnWrite Error:The peer takes no data"));
  EXPECT_EQ(client.BytesSend(), sent);
  EXPECT_EQ(client.QueuedBytes(), 0) << "the frames must go at once, not with the next attempt";
  EXPECT_FALSE(client.Connected());
}

TEST_F(SocketClientTest, SaysWhyAnAttemptFailed) {
  // The server's port is read here, before the server closes, so that the first case meets a port
  // where nobody listens. 70000 lies above the highest port, 65535. The promise is never fulfilled
  // in this test, so "slow" runs into its 20 ms.
  const std::tuple<std::string, int, int, std::string> cases[] = {
      {"127.0.0.1", server.port(), 10000, "OnConnect Error:"},
      {"127.0.0.1", 70000, 10000, "GetHostAddresses Error:"},
      {"", 1, 10000, "GetHostAddresses Error:"},
      {"nowhere", 1, 10000, "Addresses is empty after resolve DNS"},
      {"slow", 1, 20, "Resolve DNS timeout"},
  };
  server.Close();
  for (const auto& [host, port, timeout, reason] : cases) {
    client.ConnectServer(host, port, timeout);
    EXPECT_THAT(NextFailure(), Pair(102, StartsWith(reason)));
  }
}

TEST_F(SocketClientTest, AConnectThatHangsTimesOutOrIsReplacedSilently) {
  // This connection is made but never accepted, so the following attempts to the same server hang.
  client.ConnectServer("127.0.0.1", server.port(), 10000);
  ASSERT_EQ(Next().first, 101) << "this one fills the server's backlog";
  client.ConnectServer("127.0.0.1", server.port(), 500);
  EXPECT_EQ(NextFailure(), Event(102, "Connect to 127.0.0.1 timeout"));

  client.ConnectServer("127.0.0.1", server.port(), 10000);
  while (client.state() == SocketClient::State::ResolveDnsState) std::this_thread::yield();
  const support::LoopbackServer other;
  client.ConnectServer("127.0.0.1", other.port(), 10000);
  EXPECT_EQ(Next().first, 101);
  client.Close();
}

TEST_F(SocketClientTest, ALookUpRefusesASecondAttemptButHoldsNoCloseUp) {
  client.ConnectServer("slow", server.port(), 10000);
  // The refused attempt leaves only a log line and no event, and the running one goes on.
  client.ConnectServer("other", 2, 10000);
  EXPECT_EQ(support::TakeLogged("ConnectServer IsConnectDoing:other,2"), 1);

  client.Close();
  const auto peer = Connect();
  // The old look-up gets its answer only now, when a new connection is already up; the frame sent
  // next must still arrive, and no further event may follow.
  slowAnswer.set_value();
  peer.Send(Frame{5, "x"}.Encode());
  EXPECT_EQ(Next(), Event(5, base64::Encode("x")));
  client.Close();
}

}  // namespace
}  // namespace game
