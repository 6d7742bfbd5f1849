#include "engine/ui/layout/LayoutComponent.h"

#include <cmath>

#include "engine/base/Error.h"

namespace engine {

float LayoutComponent::Finite(float number) {
  if (!std::isfinite(number)) throw Error("a layout cannot work with the number {}", number);
  return number;
}

void LayoutComponent::Describe(meta::Class<LayoutComponent, UiComponent>& c) { c.InNamespace("Engine"); }

}  // namespace engine
