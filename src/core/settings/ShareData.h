#pragma once

#include "core/settings/StringStore.h"
#include "engine/scene/Component.h"

namespace game {

/// Texts that scripts hang on a scene object. See `StringStore`.
class ShareData : public engine::Component {
 public:
  void AddValue(const std::string& name, const std::string& value) { _vars.AddValue(name, value); }
  std::optional<std::string> GetValue(const std::string& name) const { return _vars.GetValue(name); }
  void RemoveValue(const std::string& name) { _vars.RemoveValue(name); }
  void ClearShareVars() { _vars.Clear(); }

  static void Describe(meta::Class<ShareData, engine::Component>& c);

  int id = 0;
  StringStore _vars;
};

}  // namespace game
