#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/meta/Ref.h"

namespace engine {
class Application;
class Camera;
class Component;
class Material;
class RectTransform;
class Renderer;
class Routine;
class SceneObject;
class Time;
class Transform;
}  // namespace engine

/// The engine's everyday vocabulary, unqualified in `game`. The classes above are only declared here.
namespace game {

using engine::Application;
using engine::AssetRef;
using engine::Camera;
using engine::Color;
using engine::Component;
using engine::Material;
using engine::Quaternion;
using engine::Rect;
using engine::RectTransform;
using engine::Ref;
using engine::Renderer;
using engine::Routine;
using engine::SceneObject;
using engine::Time;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

}  // namespace game
