#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Vector.h"
#include "engine/render/gl/Handle.h"

/// What the engine and builtin/shaders/*.glsl agree on.
namespace engine::gl {

/// The locations of the vertex inputs. Those from `kModelX` on change per instance.
enum Attribute { kPosition, kColor, kUv, kNormal, kUv2, kBones, kWeights, kModelX, kModelY, kModelZ, kLightmapRect };

/// The binding points of the uniform blocks.
enum Block { kPassBlock, kSkinBlock };

/// The texture units: the lightmap's three, then those of the material.
enum Unit { kLightmapUnit, kLightmapDirectionUnit, kShadowMaskUnit, kFirstMaterialUnit, kUnitCount = 16 };

/// The switches with which a shader is compiled, one bit each.
enum Feature : unsigned { kSkinned = 1, kFog = 2, kLightmap = 4, kLightmapDirection = 8, kShadowMask = 16 };
inline constexpr std::array kFeatureMacros = {"SKINNED", "FOG", "LIGHTMAP", "LIGHTMAP_DIRECTION", "SHADOW_MASK"};

/// The block `Pass`: what all draws of a camera, an overlay or a copy share.
struct PassUniforms {
  static constexpr size_t kMaxTaps = 8;

  Matrix4 viewProjection;
  Vector4 cameraPosition;
  Vector4 cameraForward;
  Vector4 toLight;
  Color lightColor;
  Color ambientLight;
  Color fogColor;
  /// Of what is seen at depth d, clamp(x + y d) exp(-z d - (w d)^2) shows through the fog.
  Vector4 fog;
  std::array<Vector4, kMaxTaps> taps;
  int tapCount = 0;
  float time = 0;
  std::array<float, 2> padding{};
};

/// Binds a buffer to a GL `target` and replaces its content.
void Fill(unsigned target, Handle& buffer, std::span<const std::byte> data, unsigned usage);

/// Points an input of the bound vertex array at numbers of a GL `type` in the bound buffer.
void PointAttribute(Attribute attribute, int count, unsigned type, size_t stride, size_t offset);

}  // namespace engine::gl
