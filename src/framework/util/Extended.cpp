/*
 * Publishes methods that pass vectors and rotations as separate numbers instead of objects. For a
 * property with a getter and a setter, `Spread` finds the getter's return type, the matching
 * `Numbers` overload tells how many numbers it has, and `Publish` creates both methods from that.
 * Methods that do not fit this pattern are written out as lambdas in the `Register` functions.
 */
#include "framework/util/Extended.h"

#include "engine/render/Material.h"
#include "engine/render/PropertyIdConvert.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::Material;
using engine::PropertyId;
using engine::RectTransform;
using engine::Transform;

// These overloads fix the order of the numbers for getters and setters alike. A property of
// another type needs its own overload here before `Spread` accepts it.
std::tuple<float, float> Numbers(engine::Vector2 v) { return {v.x, v.y}; }
std::tuple<float, float, float> Numbers(engine::Vector3 v) { return {v.x, v.y, v.z}; }
std::tuple<float, float, float, float> Numbers(engine::Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// The getter is a template argument, so each property gets a function of its own that `Method` can
// take by address.
template <class T, auto Getter>
auto GetNumbers(T& self) {
  return Numbers((self.*Getter)());
}

// The braces build the setter's parameter from the numbers in order, so that type must accept
// exactly this list.
template <class T, auto Setter, class... Number>
void SetNumbers(T& self, Number... numbers) {
  (self.*Setter)({numbers...});
}

// The tuple is passed for its type alone: from three floats `Number` is deduced as three floats,
// and the setter takes as many.
template <auto Getter, auto Setter, class T, class... Number>
void Publish(meta::Class<T>& c, const std::string& property, std::tuple<Number...> /*shape*/) {
  c.template Method<&GetNumbers<T, Getter>>("Get" + property + "Ex");
  c.template Method<&SetNumbers<T, Setter, Number...>>("Set" + property + "Ex");
}

/// Publishes "Get<property>Ex" and "Set<property>Ex", the setter taking as many numbers as the getter gives.
template <auto Getter, auto Setter, class T>
void Spread(meta::Class<T>& c, const std::string& property) {
  // An empty value of the getter's return type selects the overload; no object is read. The getter
  // must return by value, since a reference cannot be created like this.
  Publish<Getter, Setter>(c, property, Numbers(std::invoke_result_t<decltype(Getter), T&>()));
}

}  // namespace

void ExtendedTransform::Register() {
  using T = Transform;
  auto c = meta::Extend<T>();
  Spread<&T::position, &T::setPosition>(c, "Position");
  Spread<&T::localPosition, &T::setLocalPosition>(c, "LocalPosition");
  Spread<&T::eulerAngles, &T::setEulerAngles>(c, "EulerAngles");
  Spread<&T::localEulerAngles, &T::setLocalEulerAngles>(c, "LocalEulerAngles");
  Spread<&T::right, &T::setRight>(c, "Right");
  Spread<&T::up, &T::setUp>(c, "Up");
  Spread<&T::forward, &T::setForward>(c, "Forward");
  Spread<&T::rotation, &T::setRotation>(c, "Rotation");
  Spread<&T::localRotation, &T::setLocalRotation>(c, "LocalRotation");
  Spread<&T::localScale, &T::setLocalScale>(c, "LocalScale");
  c.Method("LookAtEx", [](T& self, float x, float y, float z) { self.LookAt({x, y, z}); });
  c.Method("RotateEx", [](T& self, float x, float y, float z) { self.Rotate({x, y, z}); });
}

void ExtendedRectTransform::Register() {
  using T = RectTransform;
  auto c = meta::Extend<T>();
  Spread<&T::anchorMin, &T::setAnchorMin>(c, "AnchorMin");
  Spread<&T::anchorMax, &T::setAnchorMax>(c, "AnchorMax");
  Spread<&T::anchoredPosition, &T::setAnchoredPosition>(c, "AnchoredPosition");
  Spread<&T::anchoredPosition3D, &T::setAnchoredPosition3D>(c, "AnchoredPosition3D");
  Spread<&T::sizeDelta, &T::setSizeDelta>(c, "SizeDelta");
  Spread<&T::pivot, &T::setPivot>(c, "Pivot");
  Spread<&T::offsetMin, &T::setOffsetMin>(c, "OffsetMin");
  Spread<&T::offsetMax, &T::setOffsetMax>(c, "OffsetMax");
  c.Method("GetRectEx", [](T& self) {
    const engine::Rect rect = self.rect();
    // Both x limits come first, then both y limits, not one corner after the other.
    return std::tuple(rect.xMin(), rect.xMax(), rect.yMin(), rect.yMax());
  });
}

void ExtendedMaterial::Register() {
  auto c = meta::Extend<Material>();
  // The material's methods take a property name before the numbers, which the shape made by
  // `Spread` has no place for.
  c.Method("SetTextureOffsetEx", [](Material& self, PropertyId name, float x, float y) {
    self.SetTextureOffset(name, {x, y});
  });
  c.Method("SetTextureScaleEx", [](Material& self, PropertyId name, float x, float y) {
    self.SetTextureScale(name, {x, y});
  });
  c.Method("SetVectorEx", [](Material& self, PropertyId name, float x, float y, float z, float w) {
    self.SetVector(name, {x, y, z, w});
  });
}

}  // namespace game
