#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace game {

/// A list of related objects, such as an actor's attach points. Entries may be null.
class Reference : public engine::Component {
 public:
  std::vector<engine::AssetRef<engine::SceneObject>> relatedGameObject;

  /// Counted from 0; null outside the list.
  engine::Ref<engine::SceneObject> GetRelatedObj(int index) const;
  /// The first entry of that name; null for an empty name.
  engine::Ref<engine::SceneObject> GetRelatedObjByName(std::optional<std::string_view> name) const;
  void SetRelatedShow(bool isShow);

  static void Describe(meta::Class<Reference, Component>& c);
};

}  // namespace game
