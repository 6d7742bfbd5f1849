#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Service.h"

namespace game {

class PooledClassObject;

/// Whoever takes pooled objects back.
class IObjPoolCtrl {
 public:
  virtual ~IObjPoolCtrl() = default;
  virtual void Release(PooledClassObject& obj) = 0;
};

/// Base of the plain objects that are reused instead of destroyed. Their memory lasts as long as the engine, so a
/// pointer never dangles, but only a `PoolObjHandle` tells whether the object is still in the same use.
/// Destructors run in no set order at the engine's end, and must not touch pooled objects.
class PooledClassObject {
 public:
  PooledClassObject() = default;
  PooledClassObject(const PooledClassObject&) = delete;
  PooledClassObject& operator=(const PooledClassObject&) = delete;
  virtual ~PooledClassObject() = default;

  /// Runs just before the object goes back; its handles are still valid.
  virtual void OnRelease() {}
  /// Runs when the object is handed out.
  virtual void OnUse() {}

  /// Hands the object back. Harmless when it is free already or on its way back.
  void Release();

  std::uint32_t usingSeq = 0;  ///< the number of the current use, 0 while free
  IObjPoolCtrl* holder = nullptr;
  bool bChkReset = true;
};

/// The free list and request numbers of one class.
class ClassObjPoolBase : public IObjPoolCtrl {
 public:
  using Maker = std::function<std::unique_ptr<PooledClassObject>()>;

  explicit ClassObjPoolBase(Maker make);

  /// The object released last, or a new one, in a new use.
  PooledClassObject& Take();
  void Release(PooledClassObject& obj) override;
  std::uint32_t NextSeq();

  int capacity() const { return static_cast<int>(pool.capacity()); }
  void setCapacity(int capacity) { pool.reserve(capacity); }

 private:
  Maker make_;
  std::vector<std::unique_ptr<PooledClassObject>> made_;
  std::vector<PooledClassObject*> pool;
  std::uint32_t reqSeq = 0;
};

/// The pool of one `PooledClassObject` class. Main thread only.
template <class T>
class ClassObjPool : public ClassObjPoolBase {
 public:
  ClassObjPool() : ClassObjPoolBase([] { return std::make_unique<T>(); }) {}

  static ClassObjPool& instance() { return engine::Service<ClassObjPool>(); }

  /// Never null.
  static T* Get() { return static_cast<T*>(&instance().Take()); }

  /// Uses up a request number without handing anything out.
  static std::uint32_t NewSeq() { return instance().NextSeq(); }
};

}  // namespace game
