/*
 * Links one pooled copy to its pool: `Initialize` records the key, the scale and the listening
 * components, and the later steps switch the object on or off and pass the event to those
 * listeners.
 */
#include "framework/pools/CPooledObjectScript.h"

#include "engine/scene/SceneObject.h"

namespace game {

void CPooledObjectScript::Initialize(std::string key) {
  // Cleared so that a second call does not list a component twice.
  m_cachedIPooledMonos.clear();
  gameObject().ForEachComponentInChildren<Component>([this](Component& each) { AddCachedMono(&each); }, true);
  m_prefabKey = std::move(key);
  m_defaultScale = transform().localScale();
  m_inUse = false;
  m_isInit = true;
}

void CPooledObjectScript::AddCachedMono(Component* component) {
  if (dynamic_cast<IPooledBehaviour*>(component)) m_cachedIPooledMonos.emplace_back(component);
}

void CPooledObjectScript::OnPoolCreate() { Tell(&IPooledBehaviour::OnPoolCreate); }

void CPooledObjectScript::OnGet() {
  if (alive()) gameObject().SetActive(true);
  Tell(&IPooledBehaviour::OnGet);
  m_inUse = true;
}

void CPooledObjectScript::OnPrepare() {
  if (alive()) gameObject().SetActive(false);
}

void CPooledObjectScript::OnRecycle() {
  // The hooks run before the object is switched off, so they still find it active.
  Tell(&IPooledBehaviour::OnRecycle);
  OnPrepare();
  m_inUse = false;
}

void CPooledObjectScript::Tell(void (IPooledBehaviour::*hook)()) {
  // `end` keeps listeners added by a hook out of this round, and the second bound covers a hook
  // that shortens the list.
  for (size_t i = 0, end = m_cachedIPooledMonos.size(); i < end && i < m_cachedIPooledMonos.size(); ++i) {
    auto* listener = dynamic_cast<IPooledBehaviour*>(m_cachedIPooledMonos[i].get());
    if (listener) engine::Guarded([&] { (listener->*hook)(); });
  }
}

void CPooledObjectScript::Describe(meta::Class<CPooledObjectScript, engine::Component>&) {}

}  // namespace game
