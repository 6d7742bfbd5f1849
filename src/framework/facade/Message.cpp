/*
 * Renders a message as three labelled lines for reading, picking the `BodyText` overload by what
 * the body holds.
 */
#include "framework/facade/Message.h"

#include "framework/util/ValueText.h"

namespace game {
namespace {

std::string BodyText(const lua::Value& value) { return value.isNil() ? "null" : ValueText(value); }
// An event with code 3 and text "ok" becomes "[3, ok]".
std::string BodyText(const std::pair<int, std::string>& event) {
  return fmt::format("[{}, {}]", event.first, event.second);
}

}  // namespace

std::string Message::ToString() const {
  return fmt::format("Notification Name: {}\nBody:{}\nType:{}", Name(),
                     std::visit([](const auto& body) { return BodyText(body); }, Body()), Type().value_or("null"));
}

}  // namespace game
