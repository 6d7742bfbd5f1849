/*
 * Collects an event class's saved fields that carry an asset reference, on the first request for
 * that class, and hands out the kept list afterwards.
 */
#include "actions/timeline/ActionMetaRepository.h"

#include "actions/timeline/BaseEvent.h"
#include "engine/meta/Class.h"

namespace game {

const std::vector<AssetReferenceMeta>* ActionMetaRepository::GetAssociatedResourcesMeta(const meta::Type& InType) {
  if (!InType.IsA(meta::TypeOf<BaseEvent>())) return nullptr;
  // The entry exists before it is filled, so a class without such fields is remembered too, with
  // an empty list.
  const auto [entry, added] = Repositories.try_emplace(&InType);
  if (!added) return &entry->second;
  for (const meta::Field* field : InType.savedFields()) {
    if (const auto* reference = field->Attribute<AssetReference>()) entry->second.push_back({*reference, field});
  }
  return &entry->second;
}

}  // namespace game
