/*
 * Checks the file functions, the archive reader, the platform folders and the stored preferences,
 * mostly against real files in temporary folders. Failures are produced by the file system itself:
 * a folder standing where a file should be written, or a link to a device that is always full. The
 * preference tests imitate a restart by ending the services and configuring the application again
 * with the same data folder. The last group runs on a stepping engine, because there the saving is
 * done by the frames.
 */
#include <cmath>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/ZipArchive.h"
#include "engine/scene/FrameStep.h"
#include "support/EngineTest.h"
#include "support/Environment.h"
#include "support/ExpectedLog.h"
#include "support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ReplacesAFileAndKeepsTheOldOneWhenThatFails) {
  const support::TemporaryFolder folder;
  const std::string path = folder / "new/levels/a.txt";
  EXPECT_EQ(files::Read(path), std::nullopt);

  // The text holds a zero byte, which shows that content is not cut as a C string would be. The
  // missing parent folders are made on the way.
  files::Replace(path, "one\0two"s, path + ".tmp");
  EXPECT_EQ(files::Read("file://" + path), "one\0two"s);
  EXPECT_FALSE(files::Exists(path + ".tmp"));
  // The folder is there by now, but only files count as existing.
  EXPECT_FALSE(files::Exists(folder / "new"));

  // A folder at the temporary path makes the writing fail before the old file is replaced, so its
  // content must survive.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_THAT([&] { files::Replace(path, "three", path + ".tmp"); }, ThrowsMessage<Error>(HasSubstr("a.txt.tmp")));
  EXPECT_EQ(files::Read(path), "one\0two"s);
}

TEST(Files, EveryWriterSaysThatTheDiskIsFull) {
  const support::TemporaryFolder folder;
  const std::string full = folder / "full";
  const std::function<void()> writers[] = {
      [&] { files::Write(full, "bytes"); },
      [&] { files::Replace(folder / "a.txt", "bytes", full); },
      [&] { files::Output(full).Append("bytes"); },
  };
  for (const auto& write : writers) {
    // On Linux every write to /dev/full fails for lack of space. The link is made anew for each
    // writer, as one of them may remove it while cleaning up.
    std::filesystem::create_symlink("/dev/full", full);
    EXPECT_THAT(write, ThrowsMessage<Error>(HasSubstr("Cannot write " + full + ": No space left on device")));
    std::filesystem::remove(full);
  }
  // Replace was given the full device as its temporary file, so the target must never have
  // appeared.
  EXPECT_FALSE(files::Exists(folder / "a.txt"));
}

TEST(Files, ReadsInsideTheAndroidPackage) {
  const support::TemporaryFolder folder;
  const std::string large(3'000'000, 'x');
  const std::string zip = ZipArchive::Build({{"assets/Datas/a", "1"}, {"assets/empty", ""}, {"assets/large", large}});
  // On Android the package is one zip, and the asset path points inside it, so the reads below go
  // through the archive.
  Application::Configure({.platform = Platform::Android, .package = folder.Write("game.zip", zip)});

  const std::string root = Application::streamingAssetsPath();
  EXPECT_EQ(files::Read(root + "/Datas/a"), "1");
  // An empty file gives an empty text, while a missing one gives no value.
  EXPECT_EQ(files::Read(root + "/empty"), "");
  // Compared inside EXPECT_TRUE, so that a failure does not print three million characters.
  EXPECT_TRUE(files::Read(root + "/large") == large);
  EXPECT_EQ(files::Read(root + "/missing"), std::nullopt);
  EXPECT_TRUE(files::Exists(root + "/Datas/a"));
}

TEST(Files, ADamagedArchiveNeverGivesWrongBytes) {
  const std::string content = "some text, some text, and some more text";
  const std::string zip = ZipArchive::Build({{"a", content}});
  // At each position one byte is changed and, separately, the archive is cut off there. Three
  // outcomes are accepted: the right content, a missing entry, or an error that names the archive.
  // Only wrong content fails.
  for (size_t at = 0; at < zip.size(); ++at) {
    std::string flipped = zip;
    flipped[at] ^= 0x55;
    for (const std::string& damaged : {flipped, zip.substr(0, at)}) {
      try {
        EXPECT_EQ(ZipArchive::FromBytes(damaged, "bad.zip").Read("a").value_or(content), content) << at;
      } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("bad.zip"));
      }
    }
  }
}

TEST(Files, TellsPathsThatLeaveTheirFolder) {
  // Dots inside a name are harmless; only a whole ".." part leads upwards.
  for (const char* path : {"a", "a/b.c", "./a", "a..b/..c"}) EXPECT_TRUE(files::StaysInside(path)) << path;
  // A backslash separates parts just as a slash does. The path "a/.." is refused although it ends
  // at the folder itself, and so are an empty path and one with a zero byte in it.
  for (const std::string& path : {""s, "/a"s, ".."s, "a/../../b"s, "a\\..\\b"s, "a/.."s, "a\0b"s}) {
    EXPECT_FALSE(files::StaysInside(path)) << path;
  }
}

TEST(Application, FindsItsFoldersAsItsPlatformAndSettingsSay) {
  const support::Environment home("HOME", "/home/player");
  const support::Environment data("XDG_DATA_HOME", nullptr);
  // A relative cache path in this variable does not count, so the last case falls back to .cache
  // in the home folder.
  const support::Environment cache("XDG_CACHE_HOME", "relative/is/ignored");
  const auto cwd = std::filesystem::current_path().string();
  // When a data folder is set, the cache lies beneath it, a relative one starts at the working
  // directory and a closing slash is dropped. Without one, the folders come from the environment.
  const struct {
    ApplicationSettings settings;
    std::string streamingAssets;
    std::string persistent;
    std::string temporary;
  } cases[] = {
      {{.package = "/games/tour/", .data = "saves"},
       "/games/tour/StreamingAssets",
       cwd + "/saves",
       cwd + "/saves/cache"},
      {{.platform = Platform::Android, .package = "/games/tour.zip", .data = "/d"},
       "jar:file:///games/tour.zip!/assets",
       "/d",
       "/d/cache"},
      {{.platform = Platform::Ios, .package = "/games/tour", .data = "/d/"}, "/games/tour/Raw", "/d", "/d/cache"},
      {{.package = "/p"},
       "/p/StreamingAssets",
       "/home/player/.local/share/gameclient",
       "/home/player/.cache/gameclient"},
  };
  for (const auto& [settings, streamingAssets, persistent, temporary] : cases) {
    Application::Configure(settings);
    EXPECT_EQ(Application::streamingAssetsPath(), streamingAssets);
    EXPECT_EQ(Application::persistentDataPath(), persistent);
    EXPECT_EQ(Application::temporaryCachePath(), temporary);
  }

  const support::Environment xdg("XDG_DATA_HOME", "/xdg/data");
  Application::Configure({.platform = Platform::WindowsEditor});
  EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/gameclient");
  EXPECT_TRUE(Application::isEditor() && !Application::isMobilePlatform());
  Application::Configure({.platform = Platform::Android});
  EXPECT_TRUE(!Application::isEditor() && Application::isMobilePlatform());
  EndServices();
}

TEST(Files, DigestsWithMd5) { EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661"); }

TEST(Preferences, KeepAnyValueOverARestart) {
  const support::TemporaryFolder folder;
  // Holds what could break a quoted line format: quotes, a line break, a backslash, a byte that is
  // not valid UTF-8 and a zero byte. It serves as key and as value.
  const std::string odd = "a \"b\"\n\\\xff\0"s;
  Application::Configure({.data = folder.path()});
  Preferences::SetInt("level", -7);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetFloat("limit", INFINITY);
  Preferences::SetString(odd, odd);
  Preferences::SetInt("gone", 1);
  Preferences::DeleteKey("gone");
  // Save is never called here, so ending the services has to write the values.
  EndServices();

  Application::Configure({.data = folder.path()});
  EXPECT_EQ(Preferences::GetInt("level"), -7);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("limit"), INFINITY);
  EXPECT_EQ(Preferences::GetString(odd), odd);
  // A key that holds a number is not converted to text, and the given default comes back.
  EXPECT_EQ(Preferences::GetString("level", "not a text"), "not a text");
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST(Preferences, ReadEveryLineThatCanBeReadAndKeepADamagedFileBeforeReplacingIt) {
  const struct {
    std::string text;
    int damagedLine;  // 0 for none
  } cases[] = {
      {"i \"a\" \"1\"\r\ns \"b\" \"two\r\nlines\"\r\n", 0},
      {"\xEF\xBB\xBFi \"a\" \"1\"\n\ns \"b\" \"two\r\nlines\"", 0},
      {"i \"a\" \"1\"\nx \"c\" \"of no kind\"\ns \"b\" \"two\r\nlines\"\n", 2},
      {"i \"a\" \"1\"\ns \"c\" \"cut of\ns \"b\" \"two\r\nlines\"\n", 2},
      {"s \"b\" \"two\r\nlines\"\n i \"a\" \"1\" \t\ns \"c\" \"cut of", 4},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.text);
    const support::TemporaryFolder folder;
    folder.Write("preferences.txt", file.text);
    Application::Configure({.data = folder.path()});
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("b"), "two\r\nlines");
    EXPECT_FALSE(Preferences::HasKey("c"));
    const std::string warning = fmt::format("preferences.txt are damaged at line {}", file.damagedLine);
    // A damaged file is reported once, and a sound one not at all.
    EXPECT_EQ(support::TakeLogged(warning), file.damagedLine > 0 ? 1 : 0);

    // The first save replaces the file, so the damaged text has to be copied aside before it. A
    // sound file leaves no such copy.
    Preferences::SetInt("d", 4);
    Preferences::Save();
    EXPECT_EQ(files::Read(folder / "preferences.txt.damaged"),
              file.damagedLine > 0 ? std::optional(file.text) : std::nullopt);
    EndServices();
    Application::Configure({.data = folder.path()});
    // The sum is 1 + 4, so both the value that was read and the new one outlived the restart.
    EXPECT_EQ(Preferences::GetInt("a") + Preferences::GetInt("d"), 5);
    EXPECT_EQ(Preferences::GetString("b"), "two\r\nlines");
    EndServices();
  }
}

TEST(Preferences, KeepAChangeThatCouldNotBeWrittenForTheNextSaveAndTheLast) {
  const support::TemporaryFolder folder;
  const std::string blocker = folder / "preferences.txt.tmp";
  // A folder where the new file is made stops even a writer who may write anywhere.
  const auto failing = [&](const auto& save) {
    std::filesystem::create_directory(blocker);
    save();
    const int failures = support::TakeLogged("preferences.txt.tmp");
    std::filesystem::remove(blocker);
    return failures;
  };
  Application::Configure({.data = folder.path()});
  Preferences::SetInt("a", 1);
  EXPECT_EQ(failing(Preferences::Save), 1);
  // Nothing has changed since the failed save, yet the value must still count as unsaved and be
  // written now.
  Preferences::Save();
  EXPECT_THAT(files::Read(folder / "preferences.txt"), testing::Optional(HasSubstr(R"(i "a" "1")")));

  Preferences::SetInt("b", 2);
  EXPECT_EQ(failing(Preferences::Save), 1) << "a failure after a save that came through is logged again";
  // The second value has only met a failed save so far, so the save at the end is its last chance.
  EndServices();
  Application::Configure({.data = folder.path()});
  EXPECT_EQ(Preferences::GetInt("a") + Preferences::GetInt("b"), 3);
}

/// The store on a running engine, whose frames try to save on the manual clock.
class PreferencesOnADisk : public support::EngineTest {
 protected:
  PreferencesOnADisk() {
    // Makes a folder with the file's own name and removes it again, which leaves only its parent
    // folders in place.
    std::filesystem::create_directories(file());
    std::filesystem::remove(file());
  }

  std::string file() const { return folder() / "data/preferences.txt"; }
  /// What a kill would leave.
  std::string OnDisk() const { return files::Read(file()).value_or(""); }
  /// A folder where a new file is made stops even a writer who may write anywhere.
  void Block(const std::string& path, bool on) {
    on ? std::filesystem::create_directory(path) : std::filesystem::remove(path);
  }
  /// The frames, up to `most`, until the file holds `entry`.
  int FramesUntilSaved(std::string_view entry, int most) {
    // Returns 1 when the first frame already saved, and one more than `most` when none did.
    for (int frames = 1; frames <= most; ++frames) {
      Step();
      if (OnDisk().find(entry) != std::string::npos) return frames;
    }
    return most + 1;
  }
};

TEST_F(PreferencesOnADisk, AFailingDiskIsTriedAboutOnceASecondAndLoggedOnceUntilASaveComesThrough) {
  // The number of frames in a second of the manual clock.
  const int second = static_cast<int>(std::lround(1 / kStep));
  Block(file() + ".tmp", true);
  Preferences::SetInt("a", 1);
  Step();
  EXPECT_EQ(support::TakeLogged("preferences.txt.tmp"), 1);
  Block(file() + ".tmp", false);
  // The failed try in the first frame starts the wait, so the next one comes about a second later,
  // give or take a frame.
  EXPECT_THAT(FramesUntilSaved(R"(i "a" "1")", 2 * second),
              testing::AllOf(testing::Ge(second - 1), testing::Le(second + 1)))
      << "a recovered disk gets the change in about a second, with no further change";

  Block(file() + ".tmp", true);
  // A change in each frame must not bring a try or a log line in each frame.
  for (int frame = 1; frame <= 100; ++frame) {
    Preferences::SetInt("frame", frame);
    Step();
  }
  EXPECT_EQ(support::TakeLogged("preferences.txt.tmp"), 1) << "one line for a disk that keeps failing";
  Block(file() + ".tmp", false);
  Preferences::SetInt("frame", 101);
  // How much of the wait is left depends on when the last try was, so anything from the second
  // frame up to about a second will do.
  EXPECT_THAT(FramesUntilSaved(R"(i "frame" "101")", 2 * second),
              testing::AllOf(testing::Ge(2), testing::Le(second + 1)))
      << "the pace holds while changes go on";

  Block(file() + ".tmp", true);
  Preferences::SetInt("b", 2);
  Step();
  EXPECT_EQ(support::TakeLogged("preferences.txt.tmp"), 1) << "a failure after a save that came through";
  Block(file() + ".tmp", false);
}

TEST_F(PreferencesOnADisk, ADamagedCopyThatCannotBeWrittenLetsTheValuesBeWritten) {
  // The file has to be in place before the first use of the preferences, which reads it.
  files::Write(file(), "i \"a\" \"1\"\nof no kind\n");
  Block(file() + ".damaged.tmp", true);
  EXPECT_EQ(Preferences::GetInt("a"), 1);
  EXPECT_EQ(support::TakeLogged("damaged at line 2"), 1);
  Preferences::SetInt("b", 2);
  // The copy fails and is logged, but the values go to disk all the same, without the unreadable
  // line.
  Step();
  EXPECT_EQ(support::TakeLogged("preferences.txt.damaged.tmp"), 1);
  EXPECT_EQ(OnDisk(), "i \"a\" \"1\"\ni \"b\" \"2\"\n");

  Block(file() + ".damaged.tmp", false);
  // The original text is no longer in the preferences file by now, so the store must have kept it
  // since loading to write the copy here.
  Preferences::SetInt("c", 3);
  Step();
  EXPECT_EQ(files::Read(file() + ".damaged"), "i \"a\" \"1\"\nof no kind\n") << "the copy is written once it can be";
}

}  // namespace
}  // namespace engine
