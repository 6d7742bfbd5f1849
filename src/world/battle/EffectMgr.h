#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/singletons/Singleton.h"
#include "engine/scene/SceneObject.h"
#include "world/battle/BaseEffect.h"

namespace game {

/// The bundle that holds the effect of that name, under the same name.
std::string EffectBundle(std::string_view effect);

/// The moving effects that the battle's tick advances. One stays registered through pooling, until the battle ends.
class EffectMgr : public Singleton<EffectMgr> {
 public:
  void Clear() { m_EffectPool.clear(); }
  /// Replaces one of the same `UniqueID`.
  void RegistEffect(BaseEffect& effect) { m_EffectPool[effect.UniqueID] = effect; }
  void Tick(float deltaTime);

  /// The object's `T`, enabled. One that it has to add is also registered.
  template <class T>
  T& CheckEffect(SceneObject& effect) {
    T* component = GetEffect<T>(effect);
    if (component == nullptr) RegistNew(*(component = &effect.AddComponent<T>()));
    component->setEnabled(true);
    return *component;
  }

  template <class T>
  static Ref<T> GetEffect(const SceneObject& effect) {
    return effect.GetComponent<T>();
  }

 private:
  friend Singleton;
  EffectMgr() = default;

  void RegistNew(BaseEffect& effect);

  std::map<std::uint32_t, Ref<BaseEffect>> m_EffectPool;
};

}  // namespace game
