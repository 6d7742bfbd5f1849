#pragma once

#include <string>

#include "engine/meta/Ref.h"

namespace engine {

// Native code makes one with `Make` and holds it by an `AssetRef`.
/// Content that objects share: a texture, a sound, a template. It stays for as long as its bundle, a component or a
/// script holds it.
class Asset : public Object {
 public:
  std::string name;

  /// Destroys it although it is held: references read as null from now on.
  virtual void Destroy() { Retire(); }

  static void Describe(meta::Class<Asset, Object>& c);
};

}  // namespace engine
