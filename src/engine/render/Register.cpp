/*
 * Registers the engine's render types and ties file extensions to the code that builds assets from
 * such files. The importers for images and shaders return a function that builds the assets once
 * it is called with a resolver. Those for sprites and materials build theirs from parsed JSON and
 * then name them.
 */
#include "engine/Register.h"

#include "engine/assets/Importer.h"
#include "engine/base/Error.h"
#include "engine/meta/Class.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Rendering.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Terrain.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// The keys of a sprite file with their defaults. The image importer uses it too, with nothing but
// the texture set.
struct SpriteFile {
  AssetRef<Texture> texture;
  std::optional<Rect> rect;
  Vector2 pivot{0.5F, 0.5F};
  float pixelsPerUnit = Sprite::kUsualPixelsPerUnit;
  Vector4 border;

  AssetRef<Sprite> Build() const {
    if (!texture) throw Error("the key \"texture\" is missing");
    // Without a rect the sprite spans the whole texture.
    return Sprite::New(*texture, rect.value_or(Rect({}, texture->size())), pivot, pixelsPerUnit, border);
  }

  static void Describe(meta::Class<SpriteFile>& c) {
    c.Field<&SpriteFile::texture>("texture", Saved);
    c.Field<&SpriteFile::rect>("rect", Saved);
    c.Field<&SpriteFile::pivot>("pivot", Saved);
    c.Field<&SpriteFile::pixelsPerUnit>("pixelsPerUnit", Saved);
    c.Field<&SpriteFile::border>("border", Saved);
  }
};

// The asset must not be null, as the name is written through it.
template <class T>
ImportedAssets Named(const std::string& name, const AssetRef<T>& asset) {
  asset->name = name;
  return {asset};
}

void AddImporters() {
  Importers::Add<Texture, Sprite>({".png", ".jpg", ".jpeg"}, [](const AssetFile& file) -> BuildAssets {
    // The capture decodes the bitmap while the importer itself runs; the texture is made only when
    // the returned function is called.
    return [name = file.name, bitmap = Bitmap::Decode(file.bytes)](meta::Resolver&) {
      const AssetRef<Texture> texture = Texture::Of(name, bitmap);
      // An image gives two assets, the texture first and then a sprite of all of it with the pivot
      // in the middle.
      return ImportedAssets{texture, SpriteFile{texture}.Build()};
    };
  });
  Importers::AddJson<Sprite>({".sprite"}, [](const std::string& name, const meta::Source& data) {
    return Named(name, data.As<SpriteFile>().Build());
  });
  Importers::Add<Shader>({".shader"}, [](AssetFile file) -> BuildAssets {
    // The returned function owns the file, because it runs after the importer has returned and
    // still needs the bytes.
    return [file = std::move(file)](meta::Resolver&) { return ImportedAssets{Shader::Parse(file.name, file.bytes)}; };
  });
  Importers::AddJson<Material>(
      {".mat"}, [](const std::string& name, const meta::Source& data) { return Named(name, Material::Read(data)); });
}

}  // namespace

void RegisterRender() {
  meta::Register<Texture, RenderTexture, Sprite, Shader, Material, Mesh>();
  meta::Register<Camera, Light, MeshFilter, MeshRenderer, SpriteRenderer, Terrain, SceneLighting>();
  meta::Register<SkinnedMeshRenderer, LineRenderer, TrailRenderer, ParticleSystem, ParticleRenderer>();
  meta::Register<Lightmap, RenderSettings, DebugLines, Graphics, Rendering>();
  AddImporters();
}

}  // namespace engine
