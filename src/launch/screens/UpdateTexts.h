#pragma once

#include <cstdint>
#include <string>

namespace game {

/// Ids in the localization tables.
enum class UpdateText {
  Extracting = 1008,
  Extracted = 1009,
  Checking = 1010,
  TooOld = 1011,
  SizeQuestion = 1012,  ///< {0} is the size in MiB
  Downloading = 1013,
  Entering = 1014,
  Retrying = 1036,
  NoNetwork = 1037,
  Verifying = 1039,
};

/// What both update screens tell the player.
class UpdateTexts {
 public:
  static std::string Of(UpdateText id);

  /// Whether a download is large enough to ask first.
  static bool NeedsConsent(std::int64_t bytes);
  static std::string SizeQuestion(std::int64_t bytes);
  /// As "3.25MB / 10.00MB".
  static std::string Progress(std::int64_t doneBytes, std::int64_t totalBytes);
};

}  // namespace game
