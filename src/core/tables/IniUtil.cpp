/*
 * Reads key=value files into a dictionary and writes them back. The three operations that open a
 * file pass through Open, which records where WriteValue will save and then has OpenFromMemory
 * parse the bytes. OpenFromMemory called by itself leaves that path as it was.
 */
#include "core/tables/IniUtil.h"

#include "core/files/PathUtil.h"
#include "core/settings/Global.h"
#include "core/tables/DataFile.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"

namespace game {

bool IniUtil::OpenFromData(const std::string& fileName) {
  return Open(ReadDataFile(fileName), PathUtil::LocalDataPath() + fileName);
}

bool IniUtil::OpenFromTXT(const std::string& fileName) {
  Clear();
  return Open(FileTools::GetDataFromFile(fileName), fileName);
}

bool IniUtil::OpenFromStreamingAssets(const std::string& fileName) {
  Clear();
  return Open(FileTools::GetDataFromWWW(PathUtil::StreamingAssetsPath() + fileName), PathUtil::LocalPath() + fileName);
}

bool IniUtil::Open(const std::optional<std::string>& bytes, std::string writablePath) {
  // Recorded even when the file is missing, so a later WriteValue already has its destination.
  m_fileName = std::move(writablePath);
  return bytes && OpenFromMemory(*bytes);
}

bool IniUtil::OpenFromMemory(std::string_view memory) {
  const std::string text = StringUtil::ByteToString(memory);
  const auto lines = SplitLines(text);
  for (std::string_view line : lines) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first mark splits: "a=b=c" stores "b=c" under "a", and a line without a mark
    // becomes a key with an empty value. Spaces beside the mark stay part of the key or value.
    const std::size_t mark = line.find('=');
    m_dict.Set(std::string(line.substr(0, mark)),
               std::string(mark == std::string_view::npos ? "" : line.substr(mark + 1)));
  }
  return !lines.empty();
}

std::string IniUtil::ReadValue(const std::string& key, const std::string& defaultv) const {
  const std::string* value = m_dict.Find(key);
  return value != nullptr ? *value : defaultv;
}

void IniUtil::WriteValue(const std::string& key, const FormatArg& value) {
  m_dict.Set(key, value.Text());
  std::string text;
  for (const auto& pair : m_dict) text += pair.first + '=' + pair.second + "\r\n";
  FileTools::WriteFile(m_fileName, text);
}

void IniUtil::SetGlobal() const {
  for (const auto& pair : m_dict) Global::AddValue(pair.first, pair.second);
}

}  // namespace game
