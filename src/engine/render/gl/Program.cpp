/*
 * Compiles and links one pair of sources, then asks GL which uniforms survived and sorts them into
 * values and samplers. Use later walks both lists to copy a material into the program. Texture
 * units are fixed while the uniforms are listed and follow the order of the sampler list, so both
 * passes must count alike.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Layout.h"

namespace engine::gl {
namespace {

constexpr std::string_view kTexelSizeSuffix = "_TexelSize";
constexpr std::string_view kScaleOffsetSuffix = "_ST";
/// In the order of their units.
constexpr std::array<std::string_view, kFirstMaterialUnit> kEngineSamplers = {"uLightmap", "uLightmapDirection",
                                                                              "uShadowMask"};

std::string InfoLog(PFNGLGETSHADERINFOLOGPROC read, GLuint object) {
  std::string text(2048, '\0');
  GLsizei length = 0;
  read(object, static_cast<GLsizei>(text.size()), &length, text.data());
  // The reported length leaves out the terminating null, and a log beyond the buffer is cut off.
  text.resize(length);
  while (text.ends_with('\n')) text.pop_back();
  return text;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
  Attach(GL_VERTEX_SHADER, vertexSource);
  Attach(GL_FRAGMENT_SHADER, fragmentSource);
  Link();
  ListUniforms();
}

void Program::Attach(unsigned stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(handle_.Get(), shader);
  glDeleteShader(shader);  // It lives on for as long as it is attached.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // The handle is a complete member by now, so a throw from here still deletes the program.
  if (!compiled) throw Error(InfoLog(glGetShaderInfoLog, shader));
}

void Program::Link() {
  const GLuint program = handle_.Get();
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw Error(InfoLog(glGetProgramInfoLog, program));

  for (const auto& [name, binding] : {std::pair("Pass", kPassBlock), std::pair("Skin", kSkinBlock)}) {
    const GLuint block = glGetUniformBlockIndex(program, name);
    // A variant that does not use a block has no index for it.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, binding);
  }
}

void Program::ListUniforms() {
  const GLuint program = handle_.Get();
  glUseProgram(program);
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 256> letters{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, letters.size(), nullptr, &size, &type, letters.data());
    const std::string name = letters.data();
    const GLint location = glGetUniformLocation(program, name.c_str());
    // Members of uniform blocks have no location and are skipped here. Texel sizes are looked up
    // together with their sampler.
    if (location < 0 || name.ends_with(kTexelSizeSuffix)) continue;

    const bool isValue = type == GL_FLOAT || type == GL_FLOAT_VEC2 || type == GL_FLOAT_VEC3 || type == GL_FLOAT_VEC4;
    // A size other than 1 means an array, which a single material value cannot fill.
    if (size != 1 || !(isValue || type == GL_SAMPLER_2D)) {
      throw Error("the uniform {} is not a float, a vector or a sampler2D", name);
    }
    if (!isValue) {
      AddSampler(name, location);
    } else if (name.ends_with(kScaleOffsetSuffix)) {
      values_.push_back({name, location, type, kNoScaleOffset});
    } else {
      values_.push_back({name, location, type, {}});
    }
  }
}

void Program::AddSampler(const std::string& name, int location) {
  // A name that is not an engine sampler gives the list's length, 3, which is also the first
  // material unit. With two material samplers listed the next gets 3 + 2 = 5; the fourteenth would
  // get 16 and throws.
  auto unit =
      static_cast<int>(std::find(kEngineSamplers.begin(), kEngineSamplers.end(), name) - kEngineSamplers.begin());
  if (unit == kFirstMaterialUnit) {
    unit += static_cast<int>(samplers_.size());
    if (unit >= kUnitCount) throw Error("it has more than {} textures", samplers_.size());
    samplers_.push_back({name, glGetUniformLocation(handle_.Get(), (name + std::string(kTexelSizeSuffix)).c_str())});
  }
  // This sets the uniform of the current program, so ListUniforms has to make it current first.
  glUniform1i(location, unit);
}

void Program::Use(const Material& material, Texture* mainTexture) {
  glUseProgram(handle_.Get());
  for (const Value& uniform : values_) {
    // Uniforms keep their values between uses, so a property the material lacks is overwritten
    // with its fallback; otherwise the previous material's value would remain.
    const Vector4 v = material.FindValue(uniform.property).value_or(uniform.fallback);
    if (uniform.type == GL_FLOAT) glUniform1f(uniform.location, v.x);
    if (uniform.type == GL_FLOAT_VEC2) glUniform2f(uniform.location, v.x, v.y);
    if (uniform.type == GL_FLOAT_VEC3) glUniform3f(uniform.location, v.x, v.y, v.z);
    if (uniform.type == GL_FLOAT_VEC4) glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
  }

  int unit = kFirstMaterialUnit;
  for (const Sampler& sampler : samplers_) {
    const bool replaced = mainTexture && sampler.property == kMainTexture;
    Texture* set = replaced ? mainTexture : material.GetTexture(sampler.property);
    // An unset texture is replaced by white, so the unit does not keep what an earlier draw bound.
    Texture& texture = set ? *set : Texture::White();
    texture.Bind(unit++, replaced ? TextureWrap::Clamp : texture.wrapMode);
    if (sampler.texelSizeLocation < 0) continue;
    const Vector2 size = texture.size();
    // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
    glUniform4f(sampler.texelSizeLocation, 1 / size.x, 1 / size.y, size.x, size.y);
  }
}

}  // namespace engine::gl
