#pragma once

#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Operation.h"

namespace engine {

/// A load that runs over frames. Each frame advances the running ones in order, within the time that
/// `Application::loadingPriority` grants.
class LoadOperation : public Operation {
 public:
  bool isDone() const final { return done_; }

 protected:
  /// Keeps the operation and advances it until it is done.
  void Start();

 private:
  friend class RunningLoads;

  /// Tells whether it has finished. An exception ends it with an error entry.
  virtual bool Advance() = 0;

  bool done_ = false;
};

/// Has an asset's file, and the files that it refers to directly or not, read and decoded in the background, so that
/// loading the asset afterwards takes little time. Faults are left for that load to report.
class Prefetch {
 public:
  void Add(AssetLibrary& library, std::string_view name, const meta::Type& type);

  /// Follows the references of the files that have become ready, and tells whether all are.
  bool Advance();

  /// From 0 to 1; it never falls, although more files may turn up.
  float progress() const { return progress_; }

 private:
  void Follow(const Preparation& file);

  std::vector<Preparation> files_;
  std::unordered_set<Preparation> known_;
  size_t ready_ = 0;
  float progress_ = 0;
};

}  // namespace engine
