/*
 * Makes a GL object when its name is first asked for and deletes it on reset or destruction, with
 * 0 meaning that there is none. A handle can be used again after a reset, which gives it a new
 * object.
 */
#include "engine/render/gl/Handle.h"

#include <utility>

#include <GLES3/gl3.h>

#include "engine/base/Service.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

unsigned Handle::Get() {
  if (exists()) return name_;
  // clang-format off
  switch (kind_) {
    // A kind left out here would yield the name 0, and one left out of Reset would leak its
    // object.
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
  }
  // clang-format on
  return name_;
}

void Handle::Reset() {
  // The name is forgotten even if nothing can be deleted, so a second reset does nothing.
  const unsigned name = std::exchange(name_, 0);
  // What outlives the device goes with the context.
  if (name == 0 || !FindService<Device>()) return;
  // clang-format off
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
  }
  // clang-format on
}

}  // namespace engine::gl
