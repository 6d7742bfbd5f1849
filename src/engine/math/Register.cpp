/*
 * Registers the math value types with the meta system in a single call.
 */
#include "engine/Register.h"

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Rect.h"
#include "engine/meta/Class.h"

namespace engine {

void RegisterMath() {
  meta::Register<Bounds, Color, Color32, Matrix4, Plane, Quaternion, Ray, Rect, Vector2, Vector3, Vector4>();
}

}  // namespace engine
