#include "launch/content/PatchFolder.h"

#include <filesystem>

#include "core/files/FileTools.h"
#include "core/files/PathUtil.h"
#include "launch/content/FileList.h"
#include "launch/content/LocalContent.h"

namespace game {

std::string PatchFolder::ListPath() { return PathUtil::PatchDownloadPath() + PathUtil::updateFileListName(); }

void PatchFolder::Begin(std::string_view fileList) {
  LocalContent::EmptyFolder(PathUtil::PatchDownloadPath());
  FileTools::WriteAllBytesSafely(ListPath(), fileList);
}

void PatchFolder::Promote(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    LocalContent::Copy(PathUtil::PatchDownloadPath() + file, PathUtil::LocalPath() + file);
  }
  LocalContent::PromoteRecord();
  PromoteList();
}

void PatchFolder::FinishInterruptedPromotion() {
  const auto record = FileTools::GetDataFromFile(PathUtil::PatchDownloadPath() + PathUtil::resverFileName());
  const bool promoted = record && record == FileTools::GetDataFromFile(LocalContent::RemoteRecordPath());
  if (promoted && FileTools::IsFileExist(ListPath())) PromoteList();
}

void PatchFolder::PromoteList() {
  LocalContent::Copy(ListPath(), FileList::LocalPath());
  std::filesystem::remove_all(PathUtil::PatchDownloadPath());
}

}  // namespace game
