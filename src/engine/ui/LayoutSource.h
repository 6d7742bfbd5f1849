#pragma once

namespace engine {

/// A component that tells layouts how much room its object wants. Axis 0 is the width and axis 1 the height, which may
/// depend on the width that the rectangle has now. A negative answer leaves the question to the object's other sources.
class LayoutSource {
 public:
  virtual float MinSize(int /*axis*/) { return 0; }
  virtual float PreferredSize(int axis) = 0;
  /// Its share of the room that is left over.
  virtual float FlexibleSize(int /*axis*/) { return -1; }
  /// Among the sources of one object, the highest priority that answers counts.
  virtual int layoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

}  // namespace engine
