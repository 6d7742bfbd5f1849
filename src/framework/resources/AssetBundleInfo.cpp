/*
 * Counts the references to one bundle and notes when the count was last set, which the resource
 * manager compares to find idle bundles. `Retain`, `Release` and `Reset` all go through
 * `SetCount`, while `Dispose` closes the bundle whatever its count.
 */
#include "framework/resources/AssetBundleInfo.h"

#include <utility>

#include "core/frame/ServerTimeMgr.h"
#include "engine/math/Scalar.h"
#include "engine/meta/Class.h"

namespace game {

// The underscore is looked for in `m_AbName` because `abName` has been moved from by then. This
// relies on `m_AbName` being declared before `m_IsKeepIt`.
AssetBundleInfo::AssetBundleInfo(std::string abName, engine::AssetBundle* assetBundle, int refCount)
    : m_AbName(std::move(abName)),
      m_AssetBundle(assetBundle),
      m_ReferencedCount(refCount),
      m_IsKeepIt(m_AbName.starts_with('_')) {}

// Adding 1.0 makes the sum a double, so a count at the largest int cannot overflow before `ToInt`
// sees it.
void AssetBundleInfo::Retain() { SetCount(m_ReferencedCount + 1.0); }
void AssetBundleInfo::Release() { SetCount(m_ReferencedCount - 1.0); }

/// Scripts choose the first count, so it stops at the ends of its range.
void AssetBundleInfo::SetCount(double count) {
  m_ReferencedCount = engine::ToInt(count);
  m_LastTime = ServerTimeMgr::Ins()->GetSTime();
}

void AssetBundleInfo::Dispose(bool unLoadAll) {
  // The member is null before `Unload` runs, so a second call does nothing.
  if (const auto bundle = std::exchange(m_AssetBundle, nullptr)) bundle->Unload(unLoadAll);
}

void AssetBundleInfo::Describe(meta::Class<AssetBundleInfo, engine::Object>& c) {
  c.Publish("ClientFramework");
  c.Field<&AssetBundleInfo::m_AbName>("m_AbName", Script | ReadOnly);
  c.Field<&AssetBundleInfo::m_AssetBundle>("m_AssetBundle", Script | ReadOnly);
  c.Field<&AssetBundleInfo::m_ReferencedCount>("m_ReferencedCount", Script);
  c.Field<&AssetBundleInfo::m_LastTime>("m_LastTime", Script);
  c.Field<&AssetBundleInfo::m_IsKeepIt>("m_IsKeepIt", Script);
  c.Method<&AssetBundleInfo::Retain>("Retain");
  c.Method<&AssetBundleInfo::Release>("Release");
  c.Method<&AssetBundleInfo::Reset>("Reset");
  c.Method<&AssetBundleInfo::Dispose>("Dispose");
}

}  // namespace game
