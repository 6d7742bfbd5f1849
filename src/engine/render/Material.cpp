/*
 * Looks up a material's properties in two steps, first among its own values and then among its
 * shader's defaults. The getters for values and for textures share that search. A texture's scale
 * and offset lie together in one vector, under an id derived from the texture's, so setting one
 * half first reads the other. A shared service keeps one default material for each built-in shader
 * that has been asked for.
 */
#include "engine/render/Material.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/render/PropertyIdConvert.h"

namespace engine {
namespace {

constexpr std::string_view kShaderKey = "shader";

// Adds the queue to the saved properties, so that one read fills both. The queue stays at -1 when
// the file gives none, which leaves the choice to the shader.
struct MaterialFile : SavedProperties {
  int queue = -1;

  static void Describe(meta::Class<MaterialFile, SavedProperties>& c) { c.Field<&MaterialFile::queue>("queue", Saved); }
};

struct DefaultMaterials {
  // The transparent comparison lets a `string_view` be looked up without building a string.
  std::map<std::string, AssetRef<Material>, std::less<>> byShader;
};

}  // namespace

AssetRef<Material> Material::New(Shader& shader) {
  AssetRef<Material> material = Make<Material>();
  material->name = shader.name;
  material->shader_ = shader;
  return material;
}

AssetRef<Material> Material::Read(const meta::Source& source) {
  MaterialFile file;
  source.ReadFields(meta::TypeOf<MaterialFile>(), &file, {kShaderKey});
  AssetRef<Shader> shader;
  source.WithKey(kShaderKey, [&](const meta::Source& value) {
    // Text names a built-in shader; any other value is read as a reference to a shader asset.
    shader = value.isText() ? AssetRef<Shader>(Shader::BuiltIn(value.Text())) : value.As<AssetRef<Shader>>();
  });
  // `New` takes a reference, so a null shader has to stop here.
  if (!shader) throw Error("the key \"{}\" is missing", kShaderKey);

  AssetRef<Material> material = New(*shader);
  material->queue_ = file.queue;
  material->values_.Set(file);
  return material;
}

Material& Material::Default(std::string_view shaderName) {
  auto& materials = Service<DefaultMaterials>().byShader;
  // An entry whose reference is empty counts as not found, and its material is made again under
  // the same key.
  if (const auto found = materials.find(shaderName); found != materials.end() && found->second) return *found->second;
  // The right side is evaluated first, so no empty entry stays behind if making the material
  // throws.
  return *(materials[std::string(shaderName)] = New(Shader::BuiltIn(shaderName)));
}

AssetRef<Material> Material::Copy() const {
  AssetRef<Material> copy = Make<Material>();
  copy->name = name;
  copy->shader_ = shader_;
  copy->queue_ = queue_;
  copy->values_ = values_;
  return copy;
}

// With `queue_` at -1 the shader decides, while 0 already overrides it. Without a shader the
// material counts as opaque.
int Material::renderQueue() const {
  if (queue_ >= 0) return queue_;
  return shader_ ? shader_->renderQueue() : kOpaqueQueue;
}

// The member pointer picks the table, so vectors and textures need only one search. An entry of
// the material's own wins even if it holds an empty texture reference, which then hides the
// shader's default.
template <class T>
const T* Material::Find(PropertyTable<T> PropertyValues::*table, PropertyId property) const {
  const T* own = (values_.*table).Find(property);
  return own || !shader_ ? own : (shader_->defaults().*table).Find(property);
}

bool Material::HasProperty(PropertyId property) const {
  return Find(&PropertyValues::vectors, property) || Find(&PropertyValues::textures, property);
}

std::optional<Vector4> Material::FindValue(PropertyId property) const {
  const Vector4* value = Find(&PropertyValues::vectors, property);
  return value ? std::optional(*value) : std::nullopt;
}

Texture* Material::GetTexture(PropertyId property) const {
  const AssetRef<Texture>* texture = Find(&PropertyValues::textures, property);
  return texture ? texture->get() : nullptr;
}

Vector4 Material::ScaleOffset(PropertyId texture) const {
  return FindValue(texture.scaleOffset()).value_or(kNoScaleOffset);
}

Vector2 Material::GetTextureOffset(PropertyId property) const {
  const Vector4 both = ScaleOffset(property);
  return {both.z, both.w};
}

// The scale is written back unchanged: with scale (2, 2), an offset of (0.5, 0) is stored as (2,
// 2, 0.5, 0).
void Material::SetTextureOffset(PropertyId property, Vector2 offset) {
  const Vector2 scale = GetTextureScale(property);
  SetVector(property.scaleOffset(), {scale.x, scale.y, offset.x, offset.y});
}

Vector2 Material::GetTextureScale(PropertyId property) const { return Vector2(ScaleOffset(property)); }

void Material::SetTextureScale(PropertyId property, Vector2 scale) {
  const Vector2 offset = GetTextureOffset(property);
  SetVector(property.scaleOffset(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::Describe(meta::Class<Material, Asset>& c) {
  c.Publish("Engine");
  c.Static<&New>("New");
  c.Method<&Material::Copy>("Copy");
  c.Property<&Material::shader, &Material::setShader>("shader", Script);
  c.Property<&Material::renderQueue, &Material::setRenderQueue>("renderQueue", Script);
  c.Property<&Material::color, &Material::setColor>("color", Script);
  c.Property<&Material::mainTexture, &Material::setMainTexture>("mainTexture", Script);
  c.Method<&Material::HasProperty>("HasProperty");
  c.Method<&Material::GetFloat>("GetFloat");
  c.Method<&Material::SetFloat>("SetFloat");
  c.Method<&Material::GetVector>("GetVector");
  c.Method<&Material::SetVector>("SetVector");
  c.Method<&Material::GetColor>("GetColor");
  c.Method<&Material::SetColor>("SetColor");
  c.Method<&Material::GetTexture>("GetTexture");
  c.Method<&Material::SetTexture>("SetTexture");
  c.Method<&Material::GetTextureOffset>("GetTextureOffset");
  c.Method<&Material::SetTextureOffset>("SetTextureOffset");
  c.Method<&Material::GetTextureScale>("GetTextureScale");
  c.Method<&Material::SetTextureScale>("SetTextureScale");
}

}  // namespace engine
