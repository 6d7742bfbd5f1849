#include "engine/ui/layout/LineLayoutGroup.h"

#include <algorithm>

namespace engine {

void LineLayoutGroup::Arrange(int axis) { axis == lineAxis_ ? ArrangeAlong(axis) : ArrangeAcross(axis); }

Demand LineLayoutGroup::MeasureMembers(int axis) {
  const bool along = axis == lineAxis_;
  const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
  const float gaps = along && !members().empty() ? spacing_ * static_cast<float>(members().size() - 1) : 0;
  Demand total{gaps, gaps, 0};
  for (const RectTransform* member : members()) {
    const Demand own = DemandOf(*member, axis);
    total = {join(total.min, own.min), join(total.preferred, own.preferred), join(total.flexible, own.flexible)};
  }
  return total;
}

Demand LineLayoutGroup::DemandOf(const RectTransform& member, int axis) const {
  const float own = member.sizeDelta()[axis];
  Demand demand = control_[axis] ? Layout::DemandOf(member.gameObject(), axis) : Demand{own, own, 0};
  if (expand_[axis]) demand.flexible = std::max(demand.flexible, 1.0f);
  return demand;
}

void LineLayoutGroup::ArrangeAlong(int axis) {
  const Demand total = MeasureMembers(axis);
  const float spare = Room(axis) - total.preferred;
  const float towardsPreferred = InverseLerp(total.min, total.preferred, Room(axis));
  const float perShare = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;
  float start = AlignedStart(axis, spare > 0 && total.flexible == 0 ? total.preferred : Room(axis));

  for (RectTransform* member : members()) {
    const Demand demand = DemandOf(*member, axis);
    const float cell = Lerp(demand.min, demand.preferred, towardsPreferred) + demand.flexible * perShare;
    const float size = control_[axis] ? cell : demand.preferred;
    Place(*member, axis, start + (cell - size) * Alignment(axis), size);
    start += cell + spacing_;
  }
}

void LineLayoutGroup::ArrangeAcross(int axis) {
  for (RectTransform* member : members()) {
    const Demand demand = DemandOf(*member, axis);
    const bool fills = control_[axis] && demand.flexible > 0;
    const float size = std::max(demand.min, fills ? Room(axis) : std::min(Room(axis), demand.preferred));
    Place(*member, axis, AlignedStart(axis, size), size);
  }
}

void LineLayoutGroup::Describe(meta::Class<LineLayoutGroup, LayoutGroup>& c) {
  using Group = LineLayoutGroup;
  c.Publish("Engine");
  c.Property<&Group::spacing, &Group::setSpacing>("spacing", Saved | Script);
  c.Property<&Group::controlChildWidth, &Group::setControlChildWidth>("controlChildWidth", Saved | Script);
  c.Property<&Group::controlChildHeight, &Group::setControlChildHeight>("controlChildHeight", Saved | Script);
  c.Property<&Group::expandChildWidth, &Group::setExpandChildWidth>("expandChildWidth", Saved | Script);
  c.Property<&Group::expandChildHeight, &Group::setExpandChildHeight>("expandChildHeight", Saved | Script);
}

void HorizontalLayoutGroup::Describe(meta::Class<HorizontalLayoutGroup, LineLayoutGroup>& c) { c.Publish("Engine"); }

void VerticalLayoutGroup::Describe(meta::Class<VerticalLayoutGroup, LineLayoutGroup>& c) { c.Publish("Engine"); }

}  // namespace engine
