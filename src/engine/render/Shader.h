#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/RenderState.h"

namespace engine {
namespace gl {
class Program;
}

/// The names of the built-in shaders. The first five draw "_MainTex" times "_Color" times the vertex colour.
namespace shaders {
inline constexpr std::string_view kUnlit = "Unlit";                          ///< Opaque, fogged.
inline constexpr std::string_view kLit = "Lit";                              ///< Opaque, lit or lightmapped, fogged.
inline constexpr std::string_view kSprite = "Sprite";                        ///< Blended, two-sided; also for the UI.
inline constexpr std::string_view kParticlesBlended = "ParticlesBlended";    ///< Blended, two-sided, fogged.
inline constexpr std::string_view kParticlesAdditive = "ParticlesAdditive";  ///< Added, two-sided, fades in fog.
inline constexpr std::string_view kCopy = "Copy";                            ///< "_MainTex" as it is.
inline constexpr std::string_view kError = "Error";                          ///< Magenta.
}  // namespace shaders

/// A GLSL ES program with its render state and default properties; docs/content.md gives the format.
/// It compiles when it is first drawn. Every shader can draw skinned meshes.
class Shader : public Asset {
 public:
  /// Throws when the text is not in the format.
  explicit Shader(std::string_view text);
  ~Shader() override;

  /// A shader that `Find` knows by `name`.
  static AssetRef<Shader> Parse(std::string_view name, std::string_view text);
  /// The shader of that name that was loaded last, else the built-in one, else null.
  static Shader* Find(std::string_view name);
  /// Throws when there is no such built-in shader.
  static Shader& BuiltIn(std::string_view name);

  /// Whether it compiles. Without a GL context nothing speaks against it.
  bool isSupported();
  int renderQueue() const { return queue_; }
  const RenderState& state() const { return state_; }
  const PropertyValues& defaults() const { return defaults_; }

  /// The program for a set of `gl::Feature`s. Null when it does not compile, which is logged once.
  gl::Program* Variant(unsigned features);

  static void Describe(meta::Class<Shader, Asset>& c);

 private:
  int queue_;
  RenderState state_;
  PropertyValues defaults_;
  std::string vertexStage_;
  std::string fragmentStage_;
  std::map<unsigned, std::unique_ptr<gl::Program>> variants_;
  bool broken_ = false;
};

}  // namespace engine
