#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps a cell that fits exactly from being lost to rounding.
constexpr float kSlack = 0.001f;

}  // namespace

void GridLayoutGroup::Arrange(int axis) {
  const int fillAxis = static_cast<int>(startAxis_);
  const int perLine = CellsAlong(fillAxis);
  const float start = AlignedStart(axis, Extent(axis, CellsAlong(axis)));
  int index = 0;
  for (RectTransform* member : members()) {
    const int cell = axis == fillAxis ? index % perLine : index / perLine;
    Place(*member, axis, start + static_cast<float>(cell) * (cellSize_ + spacing_)[axis], cellSize_[axis]);
    ++index;
  }
}

Demand GridLayoutGroup::MeasureMembers(int axis) {
  const float extent = Extent(axis, CellsAlong(axis));
  const bool reflows = constraint_ == GridConstraint::Flexible && axis == LimitedAxis();
  return {reflows ? std::min(extent, cellSize_[axis]) : extent, extent, 0};
}

int GridLayoutGroup::LimitedAxis() const {
  if (constraint_ == GridConstraint::Flexible) return static_cast<int>(startAxis_);
  return constraint_ == GridConstraint::FixedColumnCount ? 0 : 1;
}

int GridLayoutGroup::CellsAlong(int axis) const {
  const int count = static_cast<int>(members().size());
  if (count == 0) return 0;
  const int limited = LimitedAxis();
  const float step = (cellSize_ + spacing_)[limited];
  const int fitting = step > 0 ? FloorToInt((Room(limited) + spacing_[limited] + kSlack) / step) : count;
  const int limit = std::clamp(constraint_ == GridConstraint::Flexible ? fitting : constraintCount_, 1, count);
  return axis == limited ? limit : (count + limit - 1) / limit;
}

float GridLayoutGroup::Extent(int axis, int cells) const {
  return cells > 0 ? static_cast<float>(cells) * (cellSize_ + spacing_)[axis] - spacing_[axis] : 0;
}

void GridLayoutGroup::Describe(meta::Class<GridLayoutGroup, LayoutGroup>& c) {
  using enum GridConstraint;
  using Grid = GridLayoutGroup;
  meta::Enum<Flexible, FixedColumnCount, FixedRowCount>().Publish("Engine");
  meta::Enum<GridAxis::Horizontal, GridAxis::Vertical>().Publish("Engine");
  c.Publish("Engine");
  c.Property<&Grid::cellSize, &Grid::setCellSize>("cellSize", Saved | Script);
  c.Property<&Grid::spacing, &Grid::setSpacing>("spacing", Saved | Script);
  c.Property<&Grid::startAxis, &Grid::setStartAxis>("startAxis", Saved | Script);
  c.Property<&Grid::constraint, &Grid::setConstraint>("constraint", Saved | Script);
  c.Property<&Grid::constraintCount, &Grid::setConstraintCount>("constraintCount", Saved | Script);
}

}  // namespace engine
