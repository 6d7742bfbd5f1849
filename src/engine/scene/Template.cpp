/*
 * Builds templates from JSON or code, ties their roots to them once they are sealed, and discards
 * the trees when the template is destroyed.
 */
#include "engine/scene/Template.h"

#include "engine/scene/TreeReader.h"

namespace engine {

Template::~Template() { Template::Destroy(); }

AssetRef<Template> Template::ReadObject(std::string_view json, meta::Resolver& assets) {
  return TreeReader::Read(*meta::ParseJson(json), assets, TreeReader::Form::Object);
}

AssetRef<Template> Template::ReadScene(std::string_view json, meta::Resolver& assets) {
  return TreeReader::Read(*meta::ParseJson(json), assets, TreeReader::Form::Scene);
}

SceneObject& Template::NewRoot(std::string_view rootName) {
  SceneObject& made = SceneObject::Loose(rootName);
  roots_.push_back(&made);
  return made;
}

// Roots added after this call stay without the link until it is called again.
void Template::Seal() {
  for (SceneObject* tree : roots_) tree->template_ = this;
}

SceneObject& Template::root() const {
  if (roots_.empty()) throw Error("the template \"{}\" is empty", name);
  return *roots_.front();
}

void Template::Destroy() {
  Asset::Destroy();
  // The list is emptied first, so the destructor finds nothing left to discard after an explicit
  // `Destroy`.
  for (SceneObject* tree : std::exchange(roots_, {})) tree->Discard();
}

void Template::Describe(meta::Class<Template, Asset>&) {}

}  // namespace engine
