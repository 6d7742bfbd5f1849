#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  const Demand demand = Layout::DemandOf(gameObject(), axis);
  rectTransform().SetSize(axis, fit_[axis] == FitMode::MinSize ? demand.min : demand.preferred);
}

void ContentSizeFitter::Describe(meta::Class<ContentSizeFitter, LayoutComponent>& c) {
  meta::Enum<FitMode::Unconstrained, FitMode::MinSize, FitMode::PreferredSize>().Publish("Engine");
  c.Publish("Engine");
  c.Property<&ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit>("horizontalFit", Saved | Script);
  c.Property<&ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit>("verticalFit", Saved | Script);
}

}  // namespace engine
