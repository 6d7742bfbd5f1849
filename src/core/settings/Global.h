#pragma once

#include <optional>
#include <string>

#include "engine/meta/Fwd.h"

namespace game {

class StringStore;

/// The texts that native code and scripts share: the application's configuration and resource version, and whatever
/// scripts add. A restart keeps them. See `StringStore`.
class Global {
 public:
  static void AddValue(const std::string& name, const std::string& value);
  static std::optional<std::string> GetValue(const std::string& name);
  static void RemoveValue(const std::string& name);
  static void ClearShareVars();

  static StringStore& ShareVars();

  static void Describe(meta::Class<Global>& c);
};

}  // namespace game
