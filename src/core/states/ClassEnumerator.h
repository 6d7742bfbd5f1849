#pragma once

#include "core/collections/ListView.h"
#include "engine/meta/Type.h"

namespace game {

/// Class attribute: the class is found by `ClassEnumerator` and registered without being named.
struct AutoRegisterAttribute {};

/// The registered classes that carry a class attribute, in order of registration.
class ClassEnumerator {
 public:
  /// With an `interfaceType`, only classes derived from it count. An abstract class is one that cannot be made
  /// without arguments.
  template <class Attribute>
  static ClassEnumerator Search(const meta::Type* interfaceType, bool bIgnoreAbstract, bool bInheritAttribute) {
    ClassEnumerator found;
    for (const meta::Type* type : meta::TypesWith<Attribute>()) {
      if (interfaceType != nullptr && !type->IsA(*interfaceType)) continue;
      if (bIgnoreAbstract && type->create == nullptr) continue;
      if (bInheritAttribute || type->Attribute<Attribute>() != nullptr) found.Results.Add(type);
    }
    return found;
  }

  const ListView<const meta::Type*>& results() const { return Results; }

 private:
  ListView<const meta::Type*> Results;
};

}  // namespace game
