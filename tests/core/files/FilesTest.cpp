/*
 * Checks how the client finds and writes its files: the paths of each platform, the precedence of
 * local over packaged files, replacement that keeps the old file on failure, and path text. The
 * fixture gives each test fresh folders, and RunOn switches the platform over those same folders.
 */
#include "core/CoreTest.h"
#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "engine/platform/ZipArchive.h"

namespace game {
namespace {

using engine::Platform;
using Files = CoreTest;

TEST_F(Files, EachPlatformHasItsPackageAndFileList) {
  const std::string package = folder / "package";
  // Linux shares the Windows file list. On Android the package is itself an archive, so its path
  // points inside with "!/assets/".
  const std::tuple<Platform, std::string, const char*, const char*> cases[] = {
      {Platform::Linux, package + "/StreamingAssets/", "remote_windows_files.zqt", ""},
      {Platform::Ios, package + "/Raw/", "remote_ios_files.zqt", "file://"},
      {Platform::OsxEditor, package + "/StreamingAssets/", "remote_osx_files.zqt", "file://"},
      {Platform::Android, "jar:file://" + package + "!/assets/", "remote_android_files.zqt", "file:///"}};
  for (const auto& [platform, path, list, head] : cases) {
    RunOn(platform);
    EXPECT_EQ(PathUtil::PackagePath(), path);
    EXPECT_EQ(PathUtil::remoteUpdateFileListName(), list);
    EXPECT_EQ(PathUtil::PlatformPathHead(), head);
  }
}

TEST_F(Files, ALocalFileHidesThePackagesEvenWhenEmpty) {
  WritePackaged("a", "packaged");
  EXPECT_EQ(FileTools::GetData("a"), "packaged");
  WriteLocal("a", "");
  // An empty local file is still a hit, and only a file found in neither place gives no value.
  // Callers can thus tell empty from missing.
  EXPECT_EQ(FileTools::GetData("a"), "");
  EXPECT_EQ(FileTools::GetData("b"), std::nullopt);
}

TEST_F(Files, OnAndroidThePackageIsAZipFileAndAMissIsLogged) {
  // Here "package" is a file and not a folder, with its entries below assets/.
  folder.Write("package", engine::ZipArchive::Build({{"assets/a", "zipped"}}));
  RunOn(Platform::Android);
  EXPECT_EQ(FileTools::GetData("a"), "zipped");
  EXPECT_EQ(FileTools::GetData("b"), std::nullopt);
  EXPECT_EQ(support::TakeLogged("GetDataFromWWW www.error: "), 1);
}

TEST_F(Files, AFailedReplacementLeavesTheOldFile) {
  const std::string path = folder / "deep/er/file";
  FileTools::WriteAllBytesSafely(path, "first");
  // This is the name under which a replacement is first written. A file left there by a killed run
  // must not block the next write, and is gone after it.
  FileTools::WriteFile(path + ".tmp.0506", "left over from a kill");
  FileTools::WriteAllLinesSafely(path, std::vector<std::string>{"old"});
  EXPECT_FALSE(FileTools::IsFileExist(path + ".tmp.0506"));

  // A folder under the temporary name makes the write fail before the target is touched. The
  // missing source below must not harm the target either, so both leave "old" with the line end
  // that the line writer added.
  FileTools::Mkdir(path + ".tmp.0506");
  EXPECT_ANY_THROW(FileTools::WriteAllTextSafely(path, "new"));
  EXPECT_ANY_THROW(FileTools::Overwrite(folder / "missing", path));
  EXPECT_EQ(FileTools::GetDataFromFile(path), "old\n");

  FileTools::Overwrite(folder.Write("source", "moved"), path);
  EXPECT_EQ(FileTools::GetDataFromFile(path), "moved");
  // Overwrite moves its source, so there is nothing left to delete.
  EXPECT_FALSE(FileTools::DeleteSafely(folder / "source"));
}

TEST_F(Files, CopiesATreeOverWhatIsThere) {
  folder.Write("from/sub/a", "new");
  folder.Write("to/sub/a", "old");
  folder.Write("to/b", "kept");
  // Copying merges: files of the same name are replaced, others stay. A missing source is passed
  // over without creating the target.
  FileTools::CopyDir(folder / "from", folder / "to");
  FileTools::CopyDir(folder / "missing", folder / "never");
  EXPECT_EQ(FileTools::GetDataFromFile(folder / "to/sub/a"), "new");
  EXPECT_EQ(FileTools::GetDataFromFile(folder / "to/b"), "kept");
  EXPECT_FALSE(FileTools::IsDirectoryExist(folder / "never"));
}

// A dot or slash at position 0 starts a name and does not split it: ".txt" has no extension to
// erase, and "/c.txt" stays whole. CombinePath puts exactly one slash between "a/" and "/b", and
// none before "b" when the first part is empty.
TEST(PathText, ALeadingDotOrSlashDoesNotCount) {
  const std::pair<std::string, const char*> cases[] = {
      {FileTools::GetExtension("a.b.txt"), ".txt"},    {FileTools::GetExtension("a."), ""},
      {FileTools::EraseExtension(".txt"), ".txt"},     {FileTools::GetFileName("/c.txt"), "/c.txt"},
      {FileTools::EraseFileName("a/b/c.txt"), "a/b/"}, {FileTools::CombinePath("a/", "/b"), "a/b"},
      {FileTools::CombinePath("", "b"), "b"},          {FileTools::CombinePaths(std::vector<std::string>{"a"}), "a/"}};
  for (const auto& [given, wanted] : cases) EXPECT_EQ(given, wanted);
}

}  // namespace
}  // namespace game
