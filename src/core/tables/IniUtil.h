#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/collections/DictionaryView.h"
#include "core/text/Format.h"

namespace game {

/// A file of key=value lines and "#" comment lines. The last line of a key wins.
/// The open operations answer false for a missing file and for one without any line.
class IniUtil {
 public:
  /// From the data folders. Pairs already held stay unless the file replaces them, as with `OpenFromMemory`.
  bool OpenFromData(const std::string& fileName);
  /// From a full path; starts empty.
  bool OpenFromTXT(const std::string& fileName);
  /// From the package's root; starts empty.
  bool OpenFromStreamingAssets(const std::string& fileName);
  bool OpenFromMemory(std::string_view memory);

  void Clear() { m_dict.Clear(); }

  std::string ReadValue(const std::string& key, const std::string& defaultv) const;

  /// Stores the pair and rewrites the file last opened, without its comments. The package is never written: what was
  /// opened by a bare name goes to that name in the local folder.
  void WriteValue(const std::string& key, const FormatArg& value);

  /// Adds every pair to `Global`.
  void SetGlobal() const;

 private:
  bool Open(const std::optional<std::string>& bytes, std::string writablePath);

  DictionaryView<std::string, std::string> m_dict;
  std::string m_fileName;
};

}  // namespace game
