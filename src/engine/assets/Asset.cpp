/*
 * Registers what scripts may use of every asset: its name and `Destroy`.
 */
#include "engine/assets/Asset.h"

#include "engine/meta/Class.h"

namespace engine {

void Asset::Describe(meta::Class<Asset, Object>& c) {
  c.Publish("Engine");
  c.Field<&Asset::name>("name", Script);
  c.Method<&Asset::Destroy>("Destroy");
}

}  // namespace engine
