#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace meta {
class Source;
}

namespace engine {

/// A shader with values for its properties. What was never set reads as the shader's default, or else as zero.
/// Scripts name a property by its text or by its `Shader.PropertyToID`.
class Material : public Asset {
 public:
  static AssetRef<Material> New(Shader& shader);
  /// Reads a .mat file; docs/content.md gives the format.
  static AssetRef<Material> Read(const meta::Source& source);
  /// The one shared material of a built-in shader, such as `shaders::kSprite`. Copy it to change it.
  static Material& Default(std::string_view shaderName);
  /// `Default` for code that asks for one shader's every frame: the material found is held by handle, and looked up
  /// again only once it is gone.
  class Remembered {
   public:
    explicit constexpr Remembered(std::string_view shaderName) : shaderName_(shaderName) {}
    Material& get() {
      if (Material* material = found_.get()) return *material;
      Material& material = Default(shaderName_);
      found_ = &material;
      return material;
    }

   private:
    std::string_view shaderName_;
    Ref<Material> found_;
  };

  AssetRef<Material> Copy() const;

  /// Without one it draws in magenta.
  Shader* shader() const { return shader_; }
  void setShader(Shader* shader) { shader_ = shader; }
  /// Lower queues draw first. Unless it is set to zero or more, the shader's.
  int renderQueue() const;
  void setRenderQueue(int queue) { queue_ = queue; }

  Color color() const { return GetColor(kMainColor); }
  void setColor(Color color) { SetColor(kMainColor, color); }
  Texture* mainTexture() const { return GetTexture(kMainTexture); }
  void setMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }

  /// Whether it has been set, or the shader gives it a default.
  bool HasProperty(PropertyId property) const;
  /// The value of a float, vector or colour, if it has one.
  std::optional<Vector4> FindValue(PropertyId property) const;

  float GetFloat(PropertyId property) const { return GetVector(property).x; }
  void SetFloat(PropertyId property, float value) { SetVector(property, {value, 0, 0, 0}); }
  Vector4 GetVector(PropertyId property) const { return FindValue(property).value_or(Vector4()); }
  void SetVector(PropertyId property, Vector4 value) { values_.vectors.Set(property, value); }
  Color GetColor(PropertyId property) const { return Color(GetVector(property)); }
  void SetColor(PropertyId property, Color value) { SetVector(property, Vector4(value)); }

  /// A texture that is not there samples as white.
  Texture* GetTexture(PropertyId property) const;
  void SetTexture(PropertyId property, Texture* texture) { values_.textures.Set(property, texture); }
  Vector2 GetTextureOffset(PropertyId property) const;
  void SetTextureOffset(PropertyId property, Vector2 offset);
  Vector2 GetTextureScale(PropertyId property) const;
  void SetTextureScale(PropertyId property, Vector2 scale);

  static void Describe(meta::Class<Material, Asset>& c);

 private:
  template <class T>
  const T* Find(PropertyTable<T> PropertyValues::*table, PropertyId property) const;
  Vector4 ScaleOffset(PropertyId texture) const;

  AssetRef<Shader> shader_;
  int queue_ = -1;
  PropertyValues values_;
};

}  // namespace engine
