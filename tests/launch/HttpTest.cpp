/*
 * Runs the HTTP client, the `ThreadManager` worker and the package downloader against a local
 * server that can be told to fail. Transfers run beside the frames, so the cases start one and
 * then step the engine until its callback has fired. The client hands its result to a completion
 * callback, while the worker sends named notices, which the fixture gathers in `finished`. Counts
 * of requests and of log lines show how many attempts were made and which input was turned away
 * before it reached the network.
 */
#include <chrono>
#include <filesystem>

#include "engine/platform/Files.h"
#include "framework/threads/ThreadManager.h"
#include "launch/download/DownloaderApp.h"
#include "launch/http/HttpClient.h"
#include "support/GameTest.h"
#include "support/HttpServer.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using support::Fault;
using support::TakeLogged;

class HttpTest : public support::GameTest {
 protected:
  // Completions are delivered from the frame services, so without this component in the scene
  // `Fetch` would step in vain.
  struct FrameServices : Component {
    void Update() override { TickFrameServices(); }
    static void Describe(meta::Class<FrameServices, Component>&) {}
  };

  HttpTest() {
    SceneObject::New().AddComponent<FrameServices>();
    server.Serve("file", kBody);
  }

  // Steps once more after the first completion, so that a second one would be counted too. The
  // callback refers to the local counter and must not run after the return.
  std::shared_ptr<HttpClient> Fetch(HttpClientArgument argument) {
    int completions = 0;
    auto client = HttpClient::TryDownload(std::move(argument), [&](HttpClient&) { ++completions; });
    StepUntil([&] { return completions > 0; });
    Step();
    EXPECT_EQ(completions, 1);
    return client;
  }

  // Creates the worker at the first call and reuses it afterwards. The "7" is the version, which
  // reaches the server as `?v=7`. Progress notices are passed over, and the final one adds its
  // file name to `finished`.
  ThreadManager& Download(const std::string& file) {
    if (!worker) worker = SceneObject::New().AddComponent<ThreadManager>();
    worker->AddEvent({"UpdateDownload", {server.Url(), file, "7"}}, [this](const NotifyData& data) {
      if (data.evName == "UpdateDownload") finished.push_back(*data.evParam.at(0).As<std::string>());
    });
    return *worker;
  }

  const std::string kBody = std::string(300'000, 'x') + "end";
  support::HttpServer server;
  Ref<ThreadManager> worker;
  std::vector<std::string> finished;
};

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
  server.Redirect("moved", server.Url("file"));
  const auto client = Fetch({.Url = server.Url("moved"), .Param1 = 5});
  EXPECT_EQ(client->Bytes(), kBody);
  EXPECT_EQ(client->TotalLength(), std::ssize(kBody));
  EXPECT_EQ(client->Argument().Timeout, 20000);
  EXPECT_EQ(std::any_cast<int>(client->Argument().Param1), 5);
  EXPECT_THAT(client->ToString(), EndsWith("isDone=True, progress=1, error=]"));

  server.Serve("empty", "");
  // Giving `PostData` turns the request into a POST, and an empty answer still counts as a
  // success.
  EXPECT_EQ(Fetch({.Url = server.Url("empty"), .PostData = "a=1"})->Error(), std::nullopt);
  EXPECT_THAT(server.Requests("empty"), ElementsAre(AllOf(StartsWith("POST "), HasSubstr("x-www-form-urlencoded"),
                                                          HasSubstr("User-Agent: Mozilla/5.0"), EndsWith("\na=1"))));

  EXPECT_TRUE(HttpClient::IsExist(server.Url("file")));
  EXPECT_FALSE(HttpClient::IsExist(server.Url("missing")));
  EXPECT_EQ(HttpClient::GetFileContentLength(server.Url("file")), std::ssize(kBody));
  EXPECT_EQ(HttpClient::GetFileContentLength("file:///etc/passwd"), -1);
}

TEST_F(HttpTest, ABadAnswerFailsTheAttemptAndItsErrorOutlivesASuccess) {
  for (const Fault fault : {Fault::ErrorStatus, Fault::CutBody, Fault::NoLength, Fault::HugeLength, Fault::Silence}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // Just the silent server has to be waited out, so that case gets a short timeout.
    const HttpClientArgument request{.Url = server.Url("file"), .Timeout = fault == Fault::Silence ? 500 : 0};
    // A request makes two attempts. With one failure the second attempt brings the body, but
    // `Error` still tells of the first; with two failures the request gives up. That makes 1 + 2 =
    // 3 logged attempts for each fault.
    server.Fail("file", fault, 1);
    const auto second = Fetch(request);
    EXPECT_EQ(second->Bytes(), kBody);
    EXPECT_THAT(second->Error(), Optional(Not(HasSubstr("Retry too many"))));

    server.Fail("file", fault, 2);
    const auto never = Fetch(request);
    EXPECT_EQ(never->Bytes(), "");
    EXPECT_THAT(never->Error(), Optional(HasSubstr("Retry too many")));
    EXPECT_EQ(TakeLogged("_WebRequestRawBuffer"), 3);
    EXPECT_EQ(TakeLogged("Retry too many"), 1);
  }
}

TEST_F(HttpTest, SpeaksNothingButHttp) {
  const std::string secret = "file://" + folder().Write("secret", "secret");
  server.Redirect("outside", secret);
  server.Redirect("loop", server.Url("loop"));
  for (const std::string& url : {secret, server.Url("outside"), server.Url("loop"), server.Url("file").substr(7)}) {
    EXPECT_THAT(Fetch({.Url = url})->Error(), Optional(HasSubstr("Retry too many"))) << url;
  }
  EXPECT_THAT(server.Requests("file"), IsEmpty());
  TakeLogged("[HttpClient");
}

TEST_F(HttpTest, TransformsTheBodyAndKeepsItWhenThatFails) {
  const auto tail = [](std::string_view body, const std::any& count) {
    return std::string(body.substr(body.size() - std::any_cast<int>(count)));
  };
  EXPECT_EQ(Fetch({.Url = server.Url("file"), .Param1 = 3, .ThreadDecompressor = tail})->Bytes(), "end");
  // Without `Param1` the `any_cast` in `tail` throws. The client then keeps the raw body, but
  // reports that it has no content.
  const auto failed = Fetch({.Url = server.Url("file"), .ThreadDecompressor = tail});
  EXPECT_EQ(failed->Bytes(), kBody);
  EXPECT_FALSE(failed->HasContent());
  EXPECT_EQ(TakeLogged("_CheckDecompress"), 1);
}

TEST_F(HttpTest, DisposalDestructionAndTheEnginesEndStopTransfersAtOnceAndInSilence) {
  server.Fail("file", Fault::Stall);
  const auto unwanted = [](HttpClient&) { ADD_FAILURE(); };
  const auto disposed = HttpClient::TryDownload({.Url = server.Url("file")}, unwanted);
  // Nobody holds this client, so it runs until `EndEngine` stops it. The first transfer ends by
  // `Dispose` and the worker's by the destruction of its component. Waiting for three requests
  // makes sure that each was under way.
  HttpClient::TryDownload({.Url = server.Url("file")}, unwanted);
  Download("file");
  StepUntil([&] { return server.Requests().size() == 3; });

  const auto start = std::chrono::steady_clock::now();
  disposed->Dispose();
  worker->DestroyImmediate();
  StepUntil([&] { return disposed->IsDone(); });
  Step(3);
  // The path is asked for while the engine runs, because the folder is checked after its end.
  const std::string patch = PathUtil::PatchDownloadPath();
  EndEngine();
  // A transfer that was left to itself would wait five seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_THAT(finished, IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(patch));
}

TEST_F(HttpTest, TheWorkerEndsEveryDownloadWithANoticeAndKeepsOnlyWholeFiles) {
  server.Serve("a/b%20%23.txt", "spaced");
  server.Serve("cut", kBody);
  server.Fail("cut", Fault::CutBody);
  // The first name needs escaping, or its `#` would cut off the rest of the URL. `cut` and
  // `missing` fail on the server, and the last two would leave the folder, so they are refused
  // without a request: five notices, but three requests.
  const std::vector<std::string> files = {"a/b #.txt", "cut", "missing", "../file", "/file"};
  for (const std::string& file : files) Download(file);
  StepUntil([&] { return finished.size() == files.size(); });

  EXPECT_THAT(finished, UnorderedElementsAreArray(files));
  EXPECT_EQ(engine::files::Read(PathUtil::PatchDownloadPath() + "a/b #.txt"), "spaced");
  // The iterator does not descend, so the one entry is the folder `a`; a partial file left behind
  // would be a second.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathUtil::PatchDownloadPath()), {}), 1);
  EXPECT_THAT(server.Requests(), AllOf(SizeIs(3), Each(HasSubstr("?v=7 "))));
  EXPECT_EQ(TakeLogged("leaves the download folder"), 2);
  EXPECT_EQ(TakeLogged("was not downloaded"), 2);
}

TEST_F(HttpTest, TheWorkerSaysWhenTheDiskIsFull) {
  // This download succeeds and gets the worker's thread running, so that the thread appears in the
  // task list. It must leave no `.part` file, since `create_symlink` throws on a name that exists.
  Download("file");
  StepUntil([&] { return finished.size() == 1; });
  // Each transfer writes a partial file named after its thread; from now on every one of them is a full device.
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::filesystem::create_symlink("/dev/full",
                                    PathUtil::PatchDownloadPath() + thread.path().filename().string() + ".part");
  }
  Download("file");
  StepUntil([&] { return finished.size() == 2; });
  EXPECT_EQ(TakeLogged(".part: No space left on device"), 1);
}

TEST_F(HttpTest, TheWorkerPostsAFileAndEndsEveryUploadWithANotice) {
  worker = SceneObject::New().AddComponent<ThreadManager>();
  const auto upload = [&](const std::string& target, const std::string& path) {
    finished.clear();
    worker->AddEvent({"UpLoad", {server.Url(target), path}},
                     [this](const NotifyData& data) { finished.push_back(data.evName); });
    StepUntil([&] { return !finished.empty() && finished.back() == "UpLoad"; });
    return finished;
  };
  // The quote and the line break must not reach the form's header, where they would end the file
  // name early; the server sees `report`.
  const std::string report = folder().Write("re\"\r\nport", "bytes");
  EXPECT_THAT(upload("file", report), ElementsAre("UpLoadProgress", "UpLoad"));
  EXPECT_THAT(upload("missing", report), ElementsAre("UpLoad"));
  EXPECT_THAT(upload("file", "/dev/zero"), ElementsAre("UpLoad"));
  EXPECT_THAT(server.Requests("file"),
              ElementsAre(AllOf(StartsWith("POST "), HasSubstr(R"(name="thefile"; filename="report")"),
                                HasSubstr("x-www-form-urlencoded"), EndsWith("\nbytes"))));
  EXPECT_EQ(TakeLogged("was not uploaded"), 2);
}

TEST_F(HttpTest, ScriptsUseTheWorker) {
  SetGlobal("url", server.Url());
  // The first two requests must not call back, as `error` would raise. The third stores each
  // notice's parameters in a global named after the event, so `UpdateDownload` stays nil until the
  // download has ended.
  Lua(R"(
    local worker = Engine.SceneObject.New("Worker"):AddComponent(ClientFramework.ThreadManager)
    local function request(key, params, callback)
      local event = ClientFramework.ThreadEvent.New()
      event.Key, event.evParams = key, params
      worker:AddEvent(event, callback)
    end
    request("Unknown", {}, error)
    request("UpdateDownload", { url }, error)
    request("UpdateDownload", { url, "file", 1 }, function(data) _G[data.evName] = data.evParam end))");
  StepUntil([&] { return !Lua("return UpdateDownload").isNil(); });
  EXPECT_EQ(Lua<size_t>("return UpdateProgress[3]"), kBody.size());
  EXPECT_THAT(Lua<std::string>("return UpdateProgress[2]"), MatchesRegex("[0-9]+\\.[0-9][0-9] kb/s"));
  EXPECT_EQ(TakeLogged("A download needs"), 1);
}

TEST_F(HttpTest, ThePackageDownloaderAsksThreeTimes) {
  // Three rounds of two attempts each make six. After 4 failures the third round succeeds at once,
  // and 6 use up every round. Both runs log two repeats, but just the second gives up and leaves
  // no file.
  for (const int failures : {4, 6}) {
    server.Fail("file", Fault::ErrorStatus, failures);
    const auto downloader = engine::Make<DownloaderApp>();
    downloader->apkUrl = server.Url("file");
    downloader->fullPath = folder() / DownloaderApp::AppName;
    StepUntil([&] { return downloader->Tick(33), downloader->Done; });
    EXPECT_EQ(engine::files::Exists(downloader->fullPath), failures == 4);
    EXPECT_EQ(TakeLogged("again to download"), 2);
  }
  EXPECT_EQ(TakeLogged("Try Many Time"), 1);
  TakeLogged("[HttpClient");
}

}  // namespace
}  // namespace game
