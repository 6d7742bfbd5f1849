#pragma once

namespace engine::gl {

/// Owns one GL object. It starts empty, so that whatever holds one works without a context until it is drawn.
class Handle {
 public:
  enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

  explicit Handle(Kind kind) : kind_(kind) {}
  ~Handle() { Reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool exists() const { return name_ != 0; }
  /// The object's name; the first call makes the object.
  unsigned Get();
  void Reset();

 private:
  Kind kind_;
  unsigned name_ = 0;
};

}  // namespace engine::gl
