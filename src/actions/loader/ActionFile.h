#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "actions/timeline/Action.h"
#include "engine/base/Error.h"

namespace game {

/// Reads the XML form of an action, which docs/actions.md describes.
///
/// An unknown event class, field or type tag is logged and left out. Anything else that is wrong throws an error that
/// names the element and its line, and there is no result.
class ActionFile {
 public:
  /// The text is not well-formed.
  class NotXml : public engine::Error {
   public:
    using Error::Error;
  };

  static std::shared_ptr<Action> Read(const std::string& actionName, std::string_view xml);

  /// The template objects whose "isTemp" is "false"; nothing when the file lists no objects.
  static std::optional<Action::ObjectIds> ReadLastingObjects(std::string_view xml);
};

}  // namespace game
