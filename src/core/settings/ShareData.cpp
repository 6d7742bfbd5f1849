/*
 * Publishes the component and its text operations to scripts.
 */
#include "core/settings/ShareData.h"

#include "engine/meta/Class.h"

namespace game {

void ShareData::Describe(meta::Class<ShareData, engine::Component>& c) {
  c.Publish("");
  c.Field<&ShareData::id>("id", Saved | Script);
  // Unlike `id`, the texts are not flagged `Saved`; scripts reach them as a table.
  c.Field<&ShareData::_vars>("_vars", Script);
  c.Method<&ShareData::AddValue>("AddValue");
  c.Method<&ShareData::GetValue>("GetValue");
  c.Method<&ShareData::RemoveValue>("RemoveValue");
  c.Method<&ShareData::ClearShareVars>("ClearShareVars");
}

}  // namespace game
