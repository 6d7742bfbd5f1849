#include "launch/content/LocalContent.h"

#include <filesystem>

#include "core/files/FileTools.h"
#include "core/files/Md5Tools.h"
#include "core/files/PathUtil.h"
#include "core/log/DebugLog.h"
#include "core/tables/IniUtil.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "launch/content/FileList.h"

namespace game {
namespace {

std::optional<std::string> Record(bool (IniUtil::*open)(const std::string&), const std::string& name) {
  IniUtil record;
  bool opened = false;
  engine::Guarded([&] { opened = (record.*open)(name); });
  return opened ? std::optional(record.ReadValue("RESOURCE_VERSION", "0")) : std::nullopt;
}

std::string LocalRecordPath() { return PathUtil::ConfigPath() + PathUtil::resverFileName(); }

}  // namespace

std::optional<std::string> LocalContent::PackageRecord() {
  return Record(&IniUtil::OpenFromStreamingAssets, PathUtil::resverFileName());
}

std::optional<std::string> LocalContent::LocalRecord() { return Record(&IniUtil::OpenFromTXT, LocalRecordPath()); }

std::optional<std::string> LocalContent::RemoteRecord() { return Record(&IniUtil::OpenFromTXT, RemoteRecordPath()); }

std::string LocalContent::RemoteRecordPath() { return PathUtil::ConfigPath() + PathUtil::remoteResverFileName(); }

bool LocalContent::ExtractFileList() {
  return engine::Guarded([] {
    std::filesystem::remove(RemoteRecordPath());
    EmptyFolder(PathUtil::LocalPath());
    // Without a list every file counts as changed, which is slow but sound.
    engine::Guarded([] { Copy(PathUtil::PackagePath() + PathUtil::updateFileListName(), FileList::LocalPath()); });
    DebugLog::Log("UpdateFileList Extract Finish!");
  });
}

bool LocalContent::ExtractRecord() {
  return engine::Guarded([] {
    Copy(PathUtil::PackagePath() + PathUtil::resverFileName(), LocalRecordPath());
    DebugLog::Log("Resver Extract Finish!");
  });
}

void LocalContent::PromoteRecord() {
  const std::string arrived = PathUtil::LocalPath() + PathUtil::resverFileName();
  if (FileTools::IsFileExist(arrived)) Copy(arrived, RemoteRecordPath());
}

std::optional<std::string> LocalContent::DigestOf(const std::string& path) {
  try {
    const std::optional<std::string> bytes = FileTools::GetDataFromFile(path);
    return bytes ? std::optional(Md5Tools::GetMd5(*bytes)) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void LocalContent::Copy(const std::string& source, const std::string& target) {
  const std::optional<std::string> bytes = engine::files::Read(source);
  if (!bytes) throw engine::Error("{} was not found", source);
  FileTools::WriteAllBytesSafely(target, *bytes);
}

void LocalContent::EmptyFolder(const std::string& folder) {
  std::filesystem::remove_all(folder);
  FileTools::Makedirs(folder);
}

}  // namespace game
