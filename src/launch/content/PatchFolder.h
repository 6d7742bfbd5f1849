#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where the update scene gathers a whole update before any of it is installed.
class PatchFolder {
 public:
  static std::string ListPath();

  /// Empties it for an update to this list.
  static void Begin(std::string_view fileList);

  /// Installs the files, then the version record, then the list, and removes the folder. Up to the record, an
  /// interruption makes the next start fetch the update again.
  static void Promote(const std::vector<std::string>& files);

  /// Completes a promotion that was interrupted after the record: no later check would notice the stale list.
  static void FinishInterruptedPromotion();

 private:
  static void PromoteList();
};

}  // namespace game
