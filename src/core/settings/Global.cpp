/*
 * Forwards each operation to the single `StringStore` held as a service, and publishes the same
 * operations to scripts. Native and script callers therefore work on the same texts.
 */
#include "core/settings/Global.h"

#include "core/settings/StringStore.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace game {

void Global::AddValue(const std::string& name, const std::string& value) { ShareVars().AddValue(name, value); }
std::optional<std::string> Global::GetValue(const std::string& name) { return ShareVars().GetValue(name); }
void Global::RemoveValue(const std::string& name) { ShareVars().RemoveValue(name); }
void Global::ClearShareVars() { ShareVars().Clear(); }

StringStore& Global::ShareVars() { return engine::Service<StringStore>(); }

void Global::Describe(meta::Class<Global>& c) {
  c.Publish("");
  c.Static<&AddValue>("AddValue");
  c.Static<&GetValue>("GetValue");
  c.Static<&RemoveValue>("RemoveValue");
  c.Static<&ClearShareVars>("ClearShareVars");
  // Exposes the store itself, so scripts can also read and write entries without going through
  // `AddValue` or `GetValue`.
  c.StaticField<&ShareVars>("ShareVars");
}

}  // namespace game
