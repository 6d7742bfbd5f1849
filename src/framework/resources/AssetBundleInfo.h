#pragma once

#include <string>

#include "engine/assets/AssetBundle.h"

namespace game {

/// The resource manager's record of one open bundle.
class AssetBundleInfo : public engine::Object {
 public:
  AssetBundleInfo(std::string abName, engine::AssetBundle* assetBundle, int refCount);

  /// Each also notes the time of use.
  void Retain();
  void Release();
  void Reset() { SetCount(0); }

  /// Closes the bundle; with `unLoadAll`, the assets taken from it are destroyed too.
  void Dispose(bool unLoadAll);

  static void Describe(meta::Class<AssetBundleInfo, engine::Object>& c);

  std::string m_AbName;
  /// Null after `Dispose`.
  engine::Ref<engine::AssetBundle> m_AssetBundle;
  int m_ReferencedCount;
  /// In seconds of server time; 0 until the count first changes.
  double m_LastTime = 0;
  /// Set for a name that begins with "_": such a bundle closes only when it is told to by name, or with the manager.
  bool m_IsKeepIt;

 private:
  void SetCount(double count);
};

}  // namespace game
