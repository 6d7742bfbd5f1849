#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A tab-separated table under a header row. A row that begins with "#" is a comment, and one whose first cell is
/// empty ends the table. Rows are cut or filled with empty cells to the header's width.
/// The open operations answer false for a missing file and for one without any line.
class TableUtil {
 public:
  /// From the data folders.
  bool OpenFromData(const std::string& fileName);
  /// From a full path.
  bool OpenFromTXT(const std::string& fileName);
  bool OpenFromMemory(std::string_view memory);

  /// A column beyond the row reads on into the next; a position outside the table throws.
  const std::string& GetValue(int recordLine, int columNum) const;
  /// The same, but empty for a column that the table lacks.
  std::string Cell(int record, int column) const { return column < GetFieldsNum() ? GetValue(record, column) : ""; }
  const std::string& GetColumn(int columnNum) const { return mColumns.at(columnNum); }

  int GetRecordsNum() const { return mColumns.empty() ? 0 : static_cast<int>(mDataBuf.size() / mColumns.size()); }
  int GetFieldsNum() const { return static_cast<int>(mColumns.size()); }

 private:
  std::vector<std::string> mDataBuf;
  std::vector<std::string> mColumns;
};

}  // namespace game
