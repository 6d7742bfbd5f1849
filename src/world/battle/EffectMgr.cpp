#include "world/battle/EffectMgr.h"

#include "framework/util/Util.h"

namespace game {

std::string EffectBundle(std::string_view effect) { return std::string("Effects/").append(effect) + '/'; }

void EffectMgr::RegistNew(BaseEffect& effect) {
  effect.UniqueID = Util::GenerateUniqueID();
  RegistEffect(effect);
}

void EffectMgr::Tick(float deltaTime) {
  std::erase_if(m_EffectPool, [](const auto& entry) { return !entry.second; });
  // Each step finds its place again by the id, since a tick may change the map.
  for (auto entry = m_EffectPool.begin(); entry != m_EffectPool.end();) {
    const std::uint32_t id = entry->first;
    if (BaseEffect* effect = entry->second) engine::Guarded([&] { effect->Tick(deltaTime); });
    entry = m_EffectPool.upper_bound(id);
  }
}

}  // namespace game
