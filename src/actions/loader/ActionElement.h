#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "actions/timeline/RefParamOperator.h"

namespace game {

/// One element of an action file, with typed attributes. The readers throw when an attribute is malformed, or missing
/// without a fallback.
class ActionElement {
 public:
  explicit ActionElement(pugi::xml_node node) : node_(node) {}

  explicit operator bool() const { return static_cast<bool>(node_); }
  std::string_view tag() const { return node_.name(); }
  /// The first child with that tag.
  ActionElement Child(const char* childTag) const { return ActionElement(node_.child(childTag)); }
  std::vector<ActionElement> Children() const;
  /// In bytes from the start of the file.
  std::size_t offset() const;

  std::string Text(const char* name, std::optional<std::string> fallback = {}) const;
  bool Bool(const char* name, std::optional<bool> fallback = {}) const;
  float Float(const char* name, std::optional<float> fallback = {}) const;
  int Int(const char* name) const;
  /// From seconds.
  int Milliseconds(const char* name) const { return ToThousandths(Float(name)); }

  /// The value attributes as a lower-case type tag reads them; nothing for "array" and for an unknown tag.
  std::optional<SRefParam> Value(std::string_view type) const;

 private:
  template <class T, class Parser>
  T Read(const char* name, Parser parse, std::optional<T> fallback = {}) const;

  pugi::xml_node node_;
};

}  // namespace game
