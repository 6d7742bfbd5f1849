/*
 * Parses a tab-separated table into a header and one flat list of cells, row after row. A record
 * has no object of its own: GetValue works out its place from the header's width, so every stored
 * row must have exactly that width.
 */
#include "core/tables/TableUtil.h"

#include <cstdint>
#include <span>

#include "core/tables/DataFile.h"
#include "core/text/StringUtil.h"
#include "core/text/Text.h"
#include "engine/base/Error.h"

namespace game {

bool TableUtil::OpenFromData(const std::string& fileName) {
  return OpenFromMemory(ReadDataFile(fileName).value_or(""));
}

bool TableUtil::OpenFromTXT(const std::string& fileName) {
  return OpenFromMemory(FileTools::GetDataFromFile(fileName).value_or(""));
}

bool TableUtil::OpenFromMemory(std::string_view memory) {
  const std::string text = StringUtil::ByteToString(memory);
  const auto lines = SplitLines(text);
  // Returns before any member is changed, so a table opened earlier survives a failed open.
  if (lines.empty()) return false;
  const auto header = Split(lines.front(), '\t');
  mColumns.assign(header.begin(), header.end());
  mDataBuf.clear();
  for (const std::string_view line : std::span(lines).subspan(1)) {
    if (line.starts_with('\t') || line.starts_with('\0')) break;
    if (line.starts_with('#')) continue;
    auto cells = Split(line, '\t');
    cells.resize(header.size());
    mDataBuf.insert(mDataBuf.end(), cells.begin(), cells.end());
  }
  return true;
}

const std::string& TableUtil::GetValue(int recordLine, int columNum) const {
  // With 3 columns, record 2 and column 1 lie at 2 * 3 + 1 = 7. The 64-bit sum keeps large
  // arguments from overflowing before the range check.
  const std::int64_t position = std::int64_t{recordLine} * GetFieldsNum() + columNum;
  if (position < 0 || position >= std::ssize(mDataBuf)) {
    throw engine::Error("Invalid search request : recordLine:{0} columNum:{1}", recordLine, columNum);
  }
  return mDataBuf[position];
}

}  // namespace game
