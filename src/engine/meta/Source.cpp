/*
 * Turns JSON text into typed values and fills described instances from them. `ParseJson` bounds
 * the depth, then parses; a `Source` wraps one value of the result by reference, so the parsed
 * document must outlive it. `ReadFields` matches keys or positions to a type's saved fields, and
 * each field's own reader calls back into the typed readers here, recursing for nested records.
 * Every step inward goes through `Within`, so an error gathers its path on the way out.
 */
#include "engine/meta/Source.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/base/Error.h"

namespace meta {
namespace {

using engine::Error;
using nlohmann::json;

/// Readers recurse over the data, so its depth is bounded before they see it.
constexpr int kDeepestJson = 300;

/// Puts the key or position in front of an error from within it.
template <class Key, class Work>
void Within(const Key& key, Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    // Nested calls build the path from the inside out: a bad third item under `size` ends as
    // "size: 2: expected a number, got true".
    throw Error("{}: {}", key, error.what());
  }
}

void CheckDepth(std::string_view text) {
  int depth = 0;
  bool inText = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inText = !inText;
    // Skips the escaped character, so that `\"` does not end the text and brackets after it are
    // not miscounted.
    if (inText && c == '\\') ++i;
    if (inText) continue;
    if (c == ']' || c == '}') --depth;
    if ((c == '[' || c == '{') && ++depth > kDeepestJson) {
      throw Error("line {}: nested too deeply", 1 + std::count(text.begin(), text.begin() + i, '\n'));
    }
  }
}

}  // namespace

engine::Object& Resolver::FindInTree(std::string_view path, const Type&) {
  throw Error("this kind of file has no object \"{}\" to refer to", path);
}

std::shared_ptr<const json> ParseJson(std::string_view text) {
  CheckDepth(text);
  try {
    return std::make_shared<const json>(json::parse(text));
  } catch (const json::exception& error) {
    // Drops the library's "[json.exception.parse_error.101] ".
    const std::string_view message = error.what();
    throw Error(std::string(message.substr(message.find("] ") + 2)));
  }
}

bool Source::isNull() const { return value_.is_null(); }

bool Source::isText() const { return value_.is_string(); }

bool Source::Has(std::string_view key) const { return value_.contains(key); }

bool Source::Bool() const {
  if (!value_.is_boolean()) Reject("true or false");
  return value_.get<bool>();
}

float Source::Float() const {
  // The range is checked as a double, since a value such as 1e300 does not fit a float.
  if (!value_.is_number() || std::abs(value_.get<double>()) > std::numeric_limits<float>::max()) Reject("a number");
  return value_.get<float>();
}

std::int64_t Source::Integer(std::int64_t lowest, std::int64_t highest) const {
  if (!value_.is_number_integer()) Reject("a whole number");
  const auto number = value_.get<std::int64_t>();
  // An unsigned value above the signed maximum wraps on conversion: 2^63 comes out as -2^63, which
  // would pass a range that starts at the lowest integer.
  if (number < lowest || number > highest || (value_.is_number_unsigned() && number < 0)) {
    Reject(fmt::format("a number from {} to {}", lowest, highest));
  }
  return number;
}

const std::string& Source::Text() const {
  if (!value_.is_string()) Reject("a text");
  return value_.get_ref<const std::string&>();
}

int Source::Enum(const EnumType* type) const {
  if (type == nullptr) return As<int>();
  // A name is looked up and a number taken as it is, but both must then pass `Allows`.
  const std::optional<int> number = isText() ? type->Find(Text()) : As<int>();
  if (!number || !type->Allows(*number)) Reject("a member of " + type->name);
  return *number;
}

// The object form must have exactly one key, so extra keys beside "ref" or "asset" are rejected.
// An asset's class is checked here; for a tree path the class is handed to the resolver.
engine::AssetRef<engine::Object> Source::Reference(const Type& type, bool mayBeAsset) const {
  if (isNull()) return nullptr;
  if (value_.size() == 1 && Has("ref")) return resolver_.FindInTree(Inner(value_["ref"]).Text(), type);
  if (value_.size() != 1 || !Has("asset") || !mayBeAsset) {
    Reject(mayBeAsset ? R"({"asset": "bundle:name"} or {"ref": "path"})" : R"({"ref": "path"})");
  }
  const std::string& address = Inner(value_["asset"]).Text();
  engine::AssetRef<engine::Object> asset = resolver_.FindAsset(address, type);
  if (!asset || !asset->type() || !asset->type()->IsA(type)) throw Error("there is no {} \"{}\"", type.name, address);
  return asset;
}

void Source::EachItem(const std::function<void(const Source&)>& visit) const {
  if (!value_.is_array()) Reject("an array");
  for (std::size_t i = 0; i < value_.size(); ++i) Within(i, [&] { visit(Inner(value_[i])); });
}

void Source::EachItem(std::size_t count, const std::function<void(const Source&)>& visit) const {
  // A value that is no array falls through to the other overload, which rejects it.
  if (value_.is_array() && value_.size() != count) throw Error("expected {} values, got {}", count, value_.size());
  EachItem(visit);
}

void Source::EachKey(const std::function<void(const std::string&, const Source&)>& visit) const {
  if (!value_.is_object()) Reject("an object");
  for (const auto& entry : value_.items()) {
    Within(entry.key(), [&] { visit(entry.key(), Inner(entry.value())); });
  }
}

void Source::WithKey(std::string_view key, const std::function<void(const Source&)>& visit) const {
  if (!value_.is_object()) Reject("an object");
  const auto found = value_.find(key);
  if (found != value_.end()) Within(key, [&] { visit(Inner(*found)); });
}

// Fields that the data leaves out keep the value they have, also those past the end of a short
// array.
void Source::ReadFields(const Type& type, void* self, std::initializer_list<std::string_view> ownKeys) const {
  const auto fields = type.savedFields();
  if (value_.is_array() && !type.isObject) {
    if (value_.size() > fields.size()) Reject(fmt::format("at most {} values", fields.size()));
    auto field = fields.begin();
    return EachItem([&](const Source& item) { item.ReadField(type, self, **field++); });
  }
  // All keys are checked before the first field is written, so an unknown key leaves the instance
  // untouched.
  EachKey([&](const std::string& key, const Source&) {
    const bool known =
        std::any_of(fields.begin(), fields.end(), [&](const Field* field) { return field->name == key; });
    if (!known && std::find(ownKeys.begin(), ownKeys.end(), key) == ownKeys.end())
      throw Error("{} has no such key", type.name);
  });
  // Goes by the fields rather than the keys, so the order in the data does not matter.
  for (const Field* field : fields)
    WithKey(field->name, [&](const Source& item) { item.ReadField(type, self, *field); });
}

Source Source::Inner(const json& value) const {
  Source inner(value, resolver_);
  inner.field_ = field_;
  inner.owner_ = owner_;
  return inner;
}

void Source::ReadField(const Type& type, void* self, const Field& field) const {
  Source value = Inner(value_);
  value.field_ = &field;
  // A record does not become the owner: fields inside it still report the object around it. The
  // cast needs `self` to have been an `Object*` before it became `void*`.
  if (type.isObject) value.owner_ = static_cast<engine::Object*>(self);
  field.saved->read(self, value);
}

void Source::Reject(std::string_view expected) const {
  // Arrays and objects are named by kind only, which keeps large data out of the message.
  throw Error("expected {}, got {}", expected, value_.is_primitive() ? value_.dump() : value_.type_name());
}

}  // namespace meta
