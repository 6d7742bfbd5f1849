/*
 * Publishes the rectangle type to the meta system: its stored numbers, the edges and points
 * derived from them, its two tests and its text form.
 */
#include "engine/math/Rect.h"

#include "engine/math/DescribeValue.h"

namespace engine {

void Rect::Describe(meta::Class<Rect>& c) {
  DescribeValue(c);
  c.Constructor<float, float, float, float>();
  // These four carry the Saved flag; the properties below are computed from them, so saving those
  // as well would store the same facts twice.
  c.Field<&Rect::x>("x", Saved | Script);
  c.Field<&Rect::y>("y", Saved | Script);
  c.Field<&Rect::width>("width", Saved | Script);
  c.Field<&Rect::height>("height", Saved | Script);
  c.Property<&Rect::xMin>("xMin");
  c.Property<&Rect::yMin>("yMin");
  c.Property<&Rect::xMax>("xMax");
  c.Property<&Rect::yMax>("yMax");
  c.Property<&Rect::min>("min");
  c.Property<&Rect::max>("max");
  c.Property<&Rect::position>("position");
  c.Property<&Rect::size>("size");
  c.Property<&Rect::center>("center");
  c.Method<&Rect::Contains>("Contains");
  c.Method<&Rect::Overlaps>("Overlaps");
  c.Method("__tostring", [](Rect r) { return NumbersText({r.x, r.y, r.width, r.height}); });
}

}  // namespace engine
