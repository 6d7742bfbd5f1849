#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/PropertyId.h"
#include "engine/render/gl/Handle.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::gl {

/// One compiled variant of a shader. It knows which material properties its uniforms stand for.
class Program {
 public:
  /// Throws the compiler's message when the sources do not compile or link.
  Program(const std::string& vertexSource, const std::string& fragmentSource);

  /// Makes it current with the material's values. A `mainTexture` takes the place of the material's.
  void Use(const Material& material, Texture* mainTexture);

 private:
  struct Value {
    PropertyId property;
    int location;
    unsigned type;
    Vector4 fallback;
  };
  struct Sampler {
    PropertyId property;
    int texelSizeLocation;
  };

  void Attach(unsigned stage, const std::string& source);
  void Link();
  void ListUniforms();
  void AddSampler(const std::string& name, int location);

  Handle handle_{Handle::Kind::Program};
  std::vector<Value> values_;
  std::vector<Sampler> samplers_;
};

}  // namespace engine::gl
