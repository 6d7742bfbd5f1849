#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

bool TakesPart(const SceneObject& child) {
  const auto* element = child.FindComponent<LayoutElement>();
  return child.activeSelf() && !(element && element->enabled() && element->ignoreLayout());
}

}  // namespace

void LayoutGroup::setPadding(const Padding& padding) {
  Relayout(padding_, {Finite(padding.left), Finite(padding.right), Finite(padding.top), Finite(padding.bottom)});
}

void LayoutGroup::Measure(int axis) {
  members_.clear();
  for (const SceneObject* child : gameObject().children()) {
    RectTransform* rect = RectTransform::Of(*child);
    if (rect && TakesPart(*child)) members_.push_back(rect);
  }
  const Demand inside = MeasureMembers(axis);
  demand_[axis] = {inside.min + padding_.Total(axis), inside.preferred + padding_.Total(axis), inside.flexible};
}

void LayoutGroup::OnDisable() {
  LayoutComponent::OnDisable();
  // The groups below are roots now, and may have been waiting for this one's turn.
  for (const SceneObject* child : gameObject().children()) {
    if (RectTransform* rect = RectTransform::Of(*child)) Layout::MarkDirty(*rect);
  }
}

float LayoutGroup::Room(int axis) const { return rectTransform().rect().size()[axis] - padding_.Total(axis); }

float LayoutGroup::Alignment(int axis) const {
  const int anchor = static_cast<int>(childAlignment_);
  const int halves = axis == 0 ? anchor % 3 : anchor / 3;
  return static_cast<float>(halves) / 2;
}

float LayoutGroup::AlignedStart(int axis, float size) const {
  return padding_.Before(axis) + (Room(axis) - size) * Alignment(axis);
}

void LayoutGroup::Place(RectTransform& member, int axis, float start, float size) {
  Vector2 sizeDelta = member.sizeDelta();
  Vector2 position = member.anchoredPosition();
  sizeDelta[axis] = size;
  position[axis] = axis == 0 ? start + size * member.pivot().x : -start - size * (1 - member.pivot().y);
  member.setAnchorMin(Vector2::up());
  member.setAnchorMax(Vector2::up());
  member.setSizeDelta(sizeDelta);
  member.setAnchoredPosition(position);
}

void Padding::Describe(meta::Class<Padding>& c) {
  c.Publish("Engine");
  c.Constructor<float, float, float, float>();
  c.Field<&Padding::left>("left", Saved | Script);
  c.Field<&Padding::right>("right", Saved | Script);
  c.Field<&Padding::top>("top", Saved | Script);
  c.Field<&Padding::bottom>("bottom", Saved | Script);
}

void LayoutGroup::Describe(meta::Class<LayoutGroup, LayoutComponent>& c) {
  c.Publish("Engine");
  c.Property<&LayoutGroup::padding, &LayoutGroup::setPadding>("padding", Saved | Script);
  c.Property<&LayoutGroup::childAlignment, &LayoutGroup::setChildAlignment>("childAlignment", Saved | Script);
}

}  // namespace engine
