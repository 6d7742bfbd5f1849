/*
 * Builds an object template with its meshes, materials, textures and clips from a glTF model, in
 * two stages. PrepareModel reads the file and decodes the images it needs at once, and returns a
 * function that runs a ModelBuilder on them to make the engine objects. The builder places all
 * nodes before it adds renderers or clips, because a skin may name joints anywhere in the tree and
 * clips look nodes up by path. Maps keyed by the file's indices let nodes share what has been
 * made, and Keep lists each asset among the parts.
 */
#include "engine/animation/model/ModelImporter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/ranges.h>

#include "engine/animation/Animation.h"
#include "engine/animation/model/GltfClip.h"
#include "engine/animation/model/GltfMesh.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

/// What of a model can be made off the main thread.
struct DecodedModel {
  DecodedModel(std::string_view bytes, std::string from) : file(bytes), path(std::move(from)) {
    // Only images that a material uses as its base colour are decoded. TextureOf counts on finding
    // each of those here.
    for (const auto& material : file->materials) {
      const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
      if (texture < 0) continue;
      const int image = GltfFile::At(file->textures, texture, "texture").source;
      // Textures may share an image, which is then decoded once.
      if (image < 0 || images.contains(image)) continue;
      images[image] = Bitmap::Decode(file.Image(image));
      file.Spend(images[image].pixels.size() / sizeof(float));
    }
  }

  GltfFile file;
  std::string path;
  std::map<int, Bitmap> images;
};

/// The first numbers of an optional list, over those of `value`.
Vector4 Over(Vector4 value, const std::vector<double>& numbers) {
  // A short list leaves the remaining components and a long one is cut off at four: [2, 3] over
  // (1, 1, 1, 1) gives (2, 3, 1, 1).
  for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
    value[static_cast<int>(i)] = GltfFile::Float(numbers[i]);
  }
  return value;
}

void Place(Transform& transform, const tinygltf::Node& node) {
  const Vector4 q = Over({0, 0, 0, 1}, node.rotation);
  Vector3 position(Over({}, node.translation));
  Quaternion rotation(q.x, q.y, q.z, q.w);
  Vector3 scale(Over(Vector4::one(), node.scale));
  // A node with a full matrix takes position, rotation and scale from it, over whatever was read
  // above.
  if (Matrix4 matrix; node.matrix.size() == std::size(matrix.m)) {
    std::transform(node.matrix.begin(), node.matrix.end(), matrix.m, &GltfFile::Float);
    const auto column = [&](int index) { return Vector3(matrix.GetColumn(index)); };
    position = column(3);
    rotation = Quaternion::LookRotation(column(2), column(1));
    // Lengths alone cannot show a reflection, but the determinant is negative for one. The
    // rotation is built from the third and second columns, so the sign goes to the first axis: a
    // diagonal of -2, 1, 1 gives the scale (-2, 1, 1).
    scale = {column(0).magnitude() * Sign(matrix.determinant()), column(1).magnitude(), column(2).magnitude()};
  }
  transform.setLocalPosition(GltfFile::Mirrored(position));
  transform.setLocalRotation(GltfFile::Mirrored(rotation).normalized());
  transform.setLocalScale(scale);
}

class ModelBuilder {
 public:
  explicit ModelBuilder(DecodedModel& model) : file_(model.file), path_(model.path), images_(model.images) {}

  ImportedAssets Build(const std::string& name) {
    const auto content = Make<Template>();
    content->name = name;
    SceneObject& root = content->NewRoot(name);
    AddNodes(root, {}, Roots());
    // Only nodes reached from the roots are in `nodes_`, so a mesh or material that none of them
    // uses makes no part.
    for (const auto& node : nodes_) AddRenderer(*node.second.object, file_->nodes[node.first]);
    AddClips(root);
    content->Seal();
    // Read this late because meshes and materials add to the list while they are made.
    if (!file_.skipped().empty()) {
      Log::Warning("{}: the model leaves out what it does not draw: {}", path_, fmt::join(file_.skipped(), ", "));
    }
    // The object goes in front of the assets that Keep has gathered on the way.
    parts_.emplace(parts_.begin(), AssetRef<SceneObject>(root));
    return parts_;
  }

 private:
  struct Node {
    SceneObject* object;
    // Starts below the root, whose own name is left out, as in "Hips/Spine".
    std::string path;
  };

  /// The nodes of the scene to show; without scenes, those that have no parent.
  std::vector<int> Roots() const {
    if (!file_->scenes.empty()) return GltfFile::At(file_->scenes, std::max(file_->defaultScene, 0), "scene").nodes;
    // Marks each node that another lists as its child; the unmarked ones are the roots. Of four
    // nodes where node 0 has the children 1 and 2, the roots are 0 and 3.
    std::vector<bool> child(file_->nodes.size());
    for (const auto& node : file_->nodes) {
      for (const int index : node.children) child.at(index) = true;
    }
    std::vector<int> roots;
    for (size_t i = 0; i < child.size(); ++i) {
      if (!child[i]) roots.push_back(static_cast<int>(i));
    }
    return roots;
  }

  const Node& NodeAt(int index) const {
    const auto found = nodes_.find(index);
    // Reached when a skin names a joint that lies outside the scene being shown.
    if (found == nodes_.end()) throw Error("the scene has no node {}", index);
    return found->second;
  }

  void AddNodes(SceneObject& parent, const std::string& prefix, const std::vector<int>& indices) {
    // Names need to differ only among siblings, since the prefix already tells the parents apart.
    std::set<std::string> taken;
    for (const int index : indices) {
      // The document check has seen that the nodes form trees, so each is met once.
      const auto& node = GltfFile::At(file_->nodes, index, "node");
      // Clips find their nodes by path, so each needs one of its own.
      std::string name = node.name;
      // A slash would read as a further level of the path. Node 7 called "a/b" becomes "a_b", or
      // "a_b_7" if a sibling has that name; without any name it becomes "_7".
      std::replace(name.begin(), name.end(), '/', '_');
      while (name.empty() || !taken.insert(name).second) name += fmt::format("_{}", index);
      // Each node stores its whole path, so a deep chain costs far more than its names: 1000 nodes
      // with one-letter names below one another have prefixes of 999000 characters in all.
      file_.Spend(prefix.size());

      SceneObject& object = parent.NewChild(name);
      nodes_[index] = {&object, prefix + name};
      Place(object.transform(), node);
      AddNodes(object, prefix + name + '/', node.children);
    }
  }

  void AddRenderer(SceneObject& object, const tinygltf::Node& node) {
    if (node.mesh < 0) return;
    const auto& source = GltfFile::At(file_->meshes, node.mesh, "mesh");
    const auto* skin = node.skin < 0 ? nullptr : &GltfFile::At(file_->skins, node.skin, "skin");
    // The skin is part of the key because bone weights and bind poses are stored in the mesh. It
    // is negative for a node without one.
    AssetRef<Mesh>& mesh = meshes_[{node.mesh, node.skin}];
    if (!mesh) mesh = Keep(ReadMesh(file_, node.mesh, skin));
    if (std::ranges::none_of(source.primitives, &Drawn)) return;

    std::vector<AssetRef<Material>> materials;
    // Counted for each node, even when the mesh is shared, as the list of materials is built anew
    // every time.
    file_.Spend(source.primitives.size());
    for (const auto& primitive : source.primitives) {
      // Skips the same primitives as ReadMesh, so that material and sub-mesh keep the same
      // position. A primitive without a material still takes its place, with null.
      if (Drawn(primitive)) materials.emplace_back(MaterialAt(primitive.material));
    }
    if (skin == nullptr) {
      object.AddComponent<MeshFilter>().setSharedMesh(mesh);
      object.AddComponent<MeshRenderer>().setSharedMaterials(std::move(materials));
      return;
    }
    auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
    renderer.sharedMesh = mesh;
    renderer.setSharedMaterials(std::move(materials));
    // The order must stay that of the skin, since the bone numbers in the weights and the bind
    // poses both count by it.
    for (const int joint : skin->joints) renderer.bones.emplace_back(NodeAt(joint).object->transform());
  }

  Material* MaterialAt(int index) {
    if (index < 0) return nullptr;
    AssetRef<Material>& material = materials_[index];
    if (material) return material;

    const auto& source = GltfFile::At(file_->materials, index, "material");
    const auto& surface = source.pbrMetallicRoughness;
    const auto solid = source.extensions.contains("KHR_materials_unlit") ? shaders::kUnlit : shaders::kLit;
    // Any alpha mode but OPAQUE gets the blended shader, whether the material is unlit or not.
    material = Material::Default(source.alphaMode == "OPAQUE" ? solid : shaders::kParticlesBlended).Copy();
    material->name = source.name;
    material->setColor(GltfFile::Encoded(Color(Over(Vector4::one(), surface.baseColorFactor))));
    if (const int texture = surface.baseColorTexture.index; texture >= 0) {
      // The plain index is in range, as DecodedModel has already looked up the texture of every
      // material with a check.
      if (file_->textures[texture].source >= 0) {
        material->setMainTexture(TextureOf(file_->textures[texture]));
      } else {
        file_.Skip(fmt::format("textures[{}] (it has no image)", texture));
      }
    }
    return Keep(material);
  }

  Texture* TextureOf(const tinygltf::Texture& source) {
    // Wrapping and filtering are set on the texture itself, so one image under two samplers needs
    // two textures.
    AssetRef<Texture>& texture = textures_[{source.source, source.sampler}];
    if (texture) return texture;

    texture = Texture::Of(file_->images[source.source].name, images_.at(source.source));
    if (source.sampler >= 0) {
      const auto& sampler = GltfFile::At(file_->samplers, source.sampler, "sampler");
      if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) texture->wrapMode = TextureWrap::Clamp;
      if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) texture->filterMode = FilterMode::Point;
    }
    return Keep(texture);
  }

  void AddClips(SceneObject& root) {
    const auto pathOf = [&](int node) -> std::optional<std::string> {
      // Gives nothing for a node outside the shown scene, which has no object to move.
      const auto found = nodes_.find(node);
      if (found == nodes_.end()) return std::nullopt;
      file_.Spend(found->second.path.size());
      return found->second.path;
    };
    std::set<std::string> taken;
    for (size_t i = 0; i < file_->animations.size(); ++i) {
      const AssetRef<AnimationClip> clip = ReadClip(file_, static_cast<int>(i), pathOf);
      // The third animation, if it has no name, is called "clip2". Of two called "Run", the later
      // one at position 3 becomes "Run_3".
      if (clip->name.empty()) clip->name = fmt::format("clip{}", i);
      // A clip is played by its name, so the later of two namesakes gets one of its own.
      const std::string named = clip->name;
      while (!taken.insert(clip->name).second) clip->name += fmt::format("_{}", i);
      if (clip->name != named) {
        Log::Warning("{}: two clips are named \"{}\"; animations[{}] is called \"{}\"", path_, named, i, clip->name);
      }
      // The component is added with the first clip, so a model without animations has none. Keep
      // notes the clip's name, so it has to follow the renaming.
      root.GetOrAddComponent<Animation>().AddClip(*Keep(clip));
    }
  }

  template <class T>
  AssetRef<T> Keep(const AssetRef<T>& asset) {
    // Takes the name as it is at this moment, so an asset must be named before it is kept.
    parts_.emplace_back(asset, asset->name);
    return asset;
  }

  // These refer into the DecodedModel, which has to outlive the builder.
  GltfFile& file_;
  const std::string& path_;
  const std::map<int, Bitmap>& images_;
  std::map<int, Node> nodes_;
  std::map<std::pair<int, int>, AssetRef<Mesh>> meshes_;  ///< By mesh and skin.
  std::map<int, AssetRef<Material>> materials_;
  std::map<std::pair<int, int>, AssetRef<Texture>> textures_;  ///< By image and sampler.
  ImportedAssets parts_;
};

}  // namespace

BuildAssets PrepareModel(const AssetFile& file) {
  // The decoding runs here, while the function is being made, and not when it is called. The
  // shared pointer keeps the function copyable and the model alive as long as any copy.
  return [name = file.name, model = std::make_shared<DecodedModel>(file.bytes, file.path)](meta::Resolver&) {
    return ModelBuilder(*model).Build(name);
  };
}

}  // namespace engine
