#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// The bytes of an opaque PNG file for RGBA pixels whose rows run from the bottom up, as OpenGL gives them.
std::string EncodePng(int width, int height, std::span<const std::uint8_t> pixels);

}  // namespace engine
