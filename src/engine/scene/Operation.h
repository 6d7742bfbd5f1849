#pragma once

#include "engine/meta/Ref.h"

namespace engine {

/// Work that takes several frames. A routine waits for one with `co_await`, a script with `coroutine.await`.
class Operation : public Object {
 public:
  virtual bool isDone() const = 0;
  /// From 0 to 1.
  virtual float progress() const { return isDone() ? 1 : 0; }

  static void Describe(meta::Class<Operation, Object>& c);
};

}  // namespace engine
