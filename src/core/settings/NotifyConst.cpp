/*
 * Describes the worker's reports to scripts, which can read both fields but not assign them.
 */
#include "core/settings/NotifyConst.h"

#include "engine/meta/Class.h"

namespace game {

void NotifyData::Describe(meta::Class<NotifyData>& c) {
  c.InNamespace("ClientFramework");
  c.Field<&NotifyData::evName>("evName", Script | ReadOnly);
  c.Field<&NotifyData::evParam>("evParam", Script | ReadOnly);
}

}  // namespace game
