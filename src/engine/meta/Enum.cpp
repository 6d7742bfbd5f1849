/*
 * Each step writes straight into the `EnumType` that the builder holds and returns the builder for
 * chaining; with a null pointer it changes nothing, so repeating a description is harmless.
 */
#include "engine/meta/Enum.h"

namespace meta {

EnumBuilder& EnumBuilder::Publish(std::string_view space) {
  if (type_ == nullptr) return *this;
  type_->space = space;
  type_->published = true;
  return *this;
}

EnumBuilder& EnumBuilder::Name(std::string_view name) {
  if (type_) type_->name = name;
  return *this;
}

EnumBuilder& EnumBuilder::Open() {
  if (type_) type_->open = true;
  return *this;
}

EnumBuilder& EnumBuilder::Member(std::string_view name, int number) {
  if (type_) type_->members.emplace_back(name, number);
  return *this;
}

}  // namespace meta
