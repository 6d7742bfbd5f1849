/*
 * Turns the attributes of one XML element into typed values. The typed readers go through Read,
 * which fetches an attribute, applies the fallback or throws, and parses the text. Value chooses
 * among those readers by type tag and wraps the result as a parameter value.
 */
#include "actions/loader/ActionElement.h"

#include <algorithm>

#include "core/text/Parse.h"
#include "engine/base/Error.h"

namespace game {

std::vector<ActionElement> ActionElement::Children() const {
  std::vector<ActionElement> children;
  for (const pugi::xml_node child : node_) {
    if (child.type() == pugi::node_element) children.emplace_back(child);
  }
  return children;
}

// pugixml gives a negative offset when it knows none, which would become a huge number once
// unsigned.
std::size_t ActionElement::offset() const { return std::max<std::ptrdiff_t>(0, node_.offset_debug()); }

template <class T, class Parser>
T ActionElement::Read(const char* name, Parser parse, std::optional<T> fallback) const {
  const pugi::xml_attribute attribute = node_.attribute(name);
  if (!attribute && !fallback) throw engine::Error("\"{}\" is missing", name);
  const std::optional<T> value = attribute ? parse(attribute.value()) : fallback;
  // Only a present attribute can get here without a value, since a missing one without a fallback
  // has thrown above. Its text can therefore be quoted.
  if (!value) throw engine::Error("\"{}\" cannot be \"{}\"", name, attribute.value());
  return *value;
}

std::string ActionElement::Text(const char* name, std::optional<std::string> fallback) const {
  return Read(
      name, [](const char* text) { return std::optional<std::string>(text); }, std::move(fallback));
}

bool ActionElement::Bool(const char* name, std::optional<bool> fallback) const {
  return Read(name, ParseBool, fallback);
}
float ActionElement::Float(const char* name, std::optional<float> fallback) const {
  return Read(name, ParseFloat, fallback);
}
// T must be named, as there is no fallback argument to deduce it from.
int ActionElement::Int(const char* name) const { return Read<int>(name, ParseInt); }

std::optional<SRefParam> ActionElement::Value(std::string_view type) const {
  const auto vector = [this] { return engine::Vector3{Float("x"), Float("y"), Float("z")}; };
  if (type == "float") return Float("value");
  if (type == "int" || type == "enum") return Int("value");
  // Object references come out as plain ints, the same kind of value as "int" and "enum".
  if (type == "templateobject" || type == "trackobject") return Int("id");
  if (type == "uint") return Read<unsigned>("value", ParseUInt);
  if (type == "bool") return Bool("value");
  if (type == "string") return RefObject(std::make_shared<std::string>(Text("value")));
  if (type == "vector3") return vector();
  if (type == "vector3i") return VInt3{Int("x"), Int("y"), Int("z")};
  if (type == "quaternion") return engine::Quaternion{Float("x"), Float("y"), Float("z"), Float("w")};
  if (type == "eulerangle") return engine::Quaternion::Euler(vector());
  return std::nullopt;
}

}  // namespace game
