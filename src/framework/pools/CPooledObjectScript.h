#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace game {

/// For the components of a template that want to know when their copy is pooled.
class IPooledBehaviour {
 public:
  virtual ~IPooledBehaviour() = default;

  /// The pool has just made the copy. This is apart from the component's own `OnCreate`, which has run before.
  virtual void OnPoolCreate() = 0;
  /// The copy has been handed out, and is active.
  virtual void OnGet() = 0;
  /// The copy has come back, and is about to turn inactive.
  virtual void OnRecycle() = 0;
};

/// Marks a copy as belonging to `CInstancePool`, and passes the pool's steps on to its `IPooledBehaviour`s.
class CPooledObjectScript : public engine::Component {
 public:
  /// Notes the copy's scale and the hook components that it has now.
  void Initialize(std::string key);
  /// Adds one more, if it is an `IPooledBehaviour`.
  void AddCachedMono(engine::Component* component);

  void OnPoolCreate();
  void OnGet();
  void OnPrepare();
  void OnRecycle();

  static void Describe(meta::Class<CPooledObjectScript, engine::Component>& c);

  std::string m_prefabKey;
  /// Whether the copy is as it was made, and so needs no resetting.
  bool m_isInit = false;
  engine::Vector3 m_defaultScale;
  bool m_inUse = false;

 private:
  void Tell(void (IPooledBehaviour::*hook)());

  std::vector<engine::Ref<engine::Component>> m_cachedIPooledMonos;
};

}  // namespace game
