/*
 * Uploads buffer data and describes vertex inputs, both through whatever is bound at the time.
 */
#include "engine/render/gl/Layout.h"

#include <bit>

#include <GLES3/gl3.h>

namespace engine::gl {

void Fill(unsigned target, Handle& buffer, std::span<const std::byte> data, unsigned usage) {
  glBindBuffer(target, buffer.Get());
  glBufferData(target, static_cast<GLsizeiptr>(data.size()), data.data(), usage);
}

void PointAttribute(Attribute attribute, int count, unsigned type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Only colour is normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(attribute, count, type, attribute == kColor, static_cast<GLsizei>(stride),
                        std::bit_cast<const void*>(offset));
  // Divisor 1 advances an input per instance, 0 per vertex.
  glVertexAttribDivisor(attribute, attribute >= kModelX ? 1 : 0);
}

}  // namespace engine::gl
