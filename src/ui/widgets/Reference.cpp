/*
 * Gives scripts a list of objects to look up by index or by name, or to show and hide together.
 * Null entries are passed over by the search and by the switching, so a gap in the list does no
 * harm.
 */
#include "ui/widgets/Reference.h"

namespace game {

using engine::SceneObject;

engine::Ref<SceneObject> Reference::GetRelatedObj(int index) const {
  // The signed size keeps the comparison with a negative index correct.
  return index >= 0 && index < std::ssize(relatedGameObject) ? relatedGameObject[index].get() : nullptr;
}

engine::Ref<SceneObject> Reference::GetRelatedObjByName(std::optional<std::string_view> name) const {
  if (!name || name->empty()) return nullptr;
  for (SceneObject* object : relatedGameObject) {
    if (object && object->name == *name) return object;
  }
  return nullptr;
}

void Reference::SetRelatedShow(bool isShow) {
  // By index: an object's hooks may replace the list.
  for (int i = 0; i < std::ssize(relatedGameObject); ++i) {
    // The size is read anew in each round, so a list that shrinks meanwhile just ends the loop
    // sooner.
    if (SceneObject* object = relatedGameObject[i]) object->SetActive(isShow);
  }
}

void Reference::Describe(meta::Class<Reference, Component>& c) {
  c.Publish("");
  c.Field<&Reference::relatedGameObject>("relatedGameObject", Saved | Script);
  c.Method<&Reference::GetRelatedObj>("GetRelatedObj");
  c.Method<&Reference::GetRelatedObjByName>("GetRelatedObjByName");
  c.Method<&Reference::SetRelatedShow>("SetRelatedShow");
}

}  // namespace game
