#pragma once

#include <initializer_list>
#include <string>

#include "engine/meta/Class.h"

/// What the descriptions of the value types have in common.
namespace engine {

/// "(1, 2.5, 0)"
inline std::string NumbersText(std::initializer_list<float> numbers) {
  std::string text;
  for (const float number : numbers) text += fmt::format("{}{:g}", text.empty() ? "(" : ", ", number);
  return text + ')';
}

/// Publishes the type with its default value as `New()`, a copy as `Clone()`, and equality.
template <class V>
void DescribeValue(meta::Class<V>& c) {
  c.Publish("Engine");
  c.template Constructor<>();
  c.Method("Clone", [](const V& value) { return value; });
  c.Method("__eq", [](const V& a, const V& b) { return a == b; });
}

template <class V>
void DescribeFourAxes(meta::Class<V>& c) {
  c.template Field<&V::x>("x", Saved | Script);
  c.template Field<&V::y>("y", Saved | Script);
  c.template Field<&V::z>("z", Saved | Script);
  c.template Field<&V::w>("w", Saved | Script);
  c.template Constructor<float, float, float, float>();
  c.Method("__tostring", [](V v) { return NumbersText({v.x, v.y, v.z, v.w}); });
}

}  // namespace engine
