#pragma once

namespace engine {

/// How a shader's colour meets what is already there.
enum class BlendMode { Off, Alpha, Premultiplied, Additive, Multiply };
/// The side of a triangle that is not drawn.
enum class CullMode { Back, Front, Off };

struct RenderState {
  BlendMode blend = BlendMode::Off;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
};

inline constexpr int kOpaqueQueue = 2000;
/// Queues above this one are sorted far to near.
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

}  // namespace engine
