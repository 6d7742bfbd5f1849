#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Puts its children into cells of one size, from the upper left corner on.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize() const { return cellSize_; }
  void setCellSize(Vector2 size) { Relayout(cellSize_, Finite(size)); }
  Vector2 spacing() const { return spacing_; }
  void setSpacing(Vector2 spacing) { Relayout(spacing_, Finite(spacing)); }
  /// `Horizontal` fills row by row, `Vertical` column by column.
  GridAxis startAxis() const { return startAxis_; }
  void setStartAxis(GridAxis axis) { Relayout(startAxis_, axis); }
  /// A flexible grid has as many cells along its start axis as fit.
  GridConstraint constraint() const { return constraint_; }
  void setConstraint(GridConstraint constraint) { Relayout(constraint_, constraint); }
  /// The fixed number of columns or rows, at least 1.
  int constraintCount() const { return constraintCount_; }
  void setConstraintCount(int count) { Relayout(constraintCount_, std::max(count, 1)); }

  void Arrange(int axis) override;

  static void Describe(meta::Class<GridLayoutGroup, LayoutGroup>& c);

 protected:
  Demand MeasureMembers(int axis) override;

 private:
  /// The axis whose number of cells is given; the grid grows along the other.
  int LimitedAxis() const;
  /// The columns (axis 0) or rows that the members take.
  int CellsAlong(int axis) const;
  float Extent(int axis, int cells) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_;
  GridAxis startAxis_ = GridAxis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
