#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutElement::Describe(meta::Class<LayoutElement, LayoutComponent>& c) {
  c.Publish("Engine");
  c.Property<&LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout>("ignoreLayout", Saved | Script);
  c.Property<&LayoutElement::minWidth, &LayoutElement::setMinWidth>("minWidth", Saved | Script);
  c.Property<&LayoutElement::minHeight, &LayoutElement::setMinHeight>("minHeight", Saved | Script);
  c.Property<&LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth>("preferredWidth", Saved | Script);
  c.Property<&LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight>("preferredHeight", Saved | Script);
  c.Property<&LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth>("flexibleWidth", Saved | Script);
  c.Property<&LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight>("flexibleHeight", Saved | Script);
}

}  // namespace engine
