#pragma once

#include <deque>
#include <string_view>

#include "engine/scene/Template.h"

namespace engine {

/// Reads templates and scenes from JSON: first every object and component, then their fields, so that a reference
/// may point anywhere in the file.
class TreeReader : private meta::Resolver {
 public:
  enum class Form { Object, Scene };

  static AssetRef<Template> Read(const nlohmann::json& document, meta::Resolver& assets, Form form);

 private:
  TreeReader(meta::Resolver& assets, Form form) : assets_(assets), form_(form) {}

  AssetRef<Object> FindAsset(std::string_view address, const meta::Type& type) override;
  Object& FindInTree(std::string_view path, const meta::Type& type) override;

  void EachRoot(const meta::Source& file, const std::function<void(const meta::Source&)>& visit) const;
  void Build(SceneObject& object, const meta::Source& source);
  /// Copies what the key "model" names into the object.
  void AddModel(SceneObject& object, const meta::Source& source);
  void Fill(const meta::Source& source);

  meta::Resolver& assets_;
  Form form_;
  AssetRef<Template> result_ = Make<Template>();
  /// What `Build` made, in the order in which `Fill` meets it again.
  std::deque<Component*> components_;
  std::size_t copiedFromModels_ = 0;
};

}  // namespace engine
