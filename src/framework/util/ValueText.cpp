/*
 * Turns script values into text, singly or through a format string. Both public functions send a
 * value through `ToFormatArg`, which tries one kind after another and stops at the first match.
 * Texts made on the way live in strings the caller owns, so those must outlast the arguments that
 * borrow them.
 */
#include "framework/util/ValueText.h"

#include <vector>

#include "core/text/Format.h"
#include "engine/meta/Class.h"
#include "framework/lua/LuaManager.h"

namespace game {
namespace {

/// `storage` receives a text that the result borrows.
FormatArg ToFormatArg(const lua::Value& value, std::string& storage) {
  if (value.isNil()) return nullptr;
  if (const auto truth = value.As<bool>()) return *truth;
  if (const auto number = value.As<double>()) {
    // 3.0 becomes the integer 3. 2.5 stays a double whether the conversion refuses it or cuts it
    // to 2, since 2 differs from 2.5.
    const auto whole = value.As<int64_t>();
    return whole && static_cast<double>(*whole) == *number ? FormatArg(*whole) : FormatArg(*number);
  }
  if (const engine::Object* object = value.AsObject()) return storage = meta::SimpleName(typeid(*object));
  if (value.As<lua::Table>()) return "table";
  if (value.As<lua::Function>()) return "function";
  // The optional ends with this line, so its text is moved into the caller's `storage` by copy
  // before it is borrowed.
  if (const auto text = value.As<std::string>()) return storage = *text;

  LuaManager* host = LuaManager::Existing();
  return storage = host ? host->GetFunction("tostring", false).Call<std::string>(value) : "userdata";
}

}  // namespace

std::string ValueText(const lua::Value& value) {
  std::string storage;
  return ToFormatArg(value, storage).Text();
}

std::string FormatValues(std::string_view format, std::span<const lua::Value> values) {
  // Sized in full beforehand: growing it later could move the strings that earlier arguments
  // borrow.
  std::vector<std::string> storage(values.size());
  std::vector<FormatArg> args;
  // `args.size()` is read before the push, so it equals the index of the value at hand.
  for (const lua::Value& value : values) args.push_back(ToFormatArg(value, storage[args.size()]));
  return FormatList(format, args);
}

}  // namespace game
