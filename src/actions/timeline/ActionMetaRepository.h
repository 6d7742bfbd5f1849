#pragma once

#include <map>
#include <vector>

#include "actions/timeline/Attributes.h"
#include "core/singletons/Singleton.h"

namespace game {

struct AssetReferenceMeta {
  AssetReference Reference;
  const meta::Field* MetaFieldInfo;
};

/// Remembers which fields of each event class name assets.
class ActionMetaRepository : public Singleton<ActionMetaRepository> {
 public:
  /// Inherited fields too; null for a class that is no event.
  const std::vector<AssetReferenceMeta>* GetAssociatedResourcesMeta(const meta::Type& InType);

 private:
  friend Singleton;
  ActionMetaRepository() = default;

  std::map<const meta::Type*, std::vector<AssetReferenceMeta>> Repositories;
};

}  // namespace game
