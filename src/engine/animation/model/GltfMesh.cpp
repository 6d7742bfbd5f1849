/*
 * Turns one mesh of a glTF file into an engine mesh. ReadMesh passes over the primitives that
 * Undrawn gives a reason against, and AddPrimitive appends the others to one shared set of arrays,
 * which go to the mesh at the end. A primitive's indices are shifted past the vertices already
 * there, so the order in which AddPrimitive fills the arrays matters. Malformed data throws an
 * Error, while parts that are merely not supported are noted with the file's Skip.
 */
#include "engine/animation/model/GltfMesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// The arrays of the primitives so far, one after another.
struct Arrays {
  // `vertices` sets the length. After each primitive the other per-vertex arrays are either empty,
  // when no primitive so far had them, or exactly as long.
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv, uv2;
  std::vector<Color> colors;
  std::vector<BoneWeight> boneWeights;
  // One list for each drawn primitive, with indices that already count from the start of the
  // shared `vertices`.
  std::vector<std::vector<int>> subMeshes;
};

// Gives the number of the attribute's accessor. Accessors count from 0, so -1 marks a missing one
// and callers test for less than 0.
int Attribute(const tinygltf::Primitive& primitive, const std::string& name) {
  const auto found = primitive.attributes.find(name);
  return found == primitive.attributes.end() ? -1 : found->second;
}

std::vector<Color> ReadColors(GltfFile& file, int accessor) {
  const auto n = file.Floats(accessor, 4);
  std::vector<Color> colors;
  // Each step reads four numbers, so the list has to hold whole colours; that is why four
  // components are asked for above.
  for (size_t i = 0; i < n.size(); i += 4) colors.push_back(GltfFile::Encoded({n[i], n[i + 1], n[i + 2], n[i + 3]}));
  return colors;
}

std::vector<BoneWeight> ReadWeights(GltfFile& file, const tinygltf::Primitive& primitive, size_t boneCount) {
  const auto joints = file.Indices(Attribute(primitive, "JOINTS_0"), 4);
  const auto weights = file.Floats(Attribute(primitive, "WEIGHTS_0"), 4);
  // Both lists are flat with four entries to a vertex and are read with the same `i`: entry 6 is
  // slot 2 of vertex 1.
  if (joints.size() != weights.size()) throw Error("the joints and their weights differ in number");
  std::vector<BoneWeight> result(joints.size() / 4);
  for (size_t i = 0; i < joints.size(); ++i) {
    // A slot without weight moves nothing, so its joint is not checked and may hold any number.
    if (weights[i] == 0) continue;
    if (joints[i] < 0 || static_cast<size_t>(joints[i]) >= boneCount) throw Error("there is no joint {}", joints[i]);
    result[i / 4].bones[i % 4] = static_cast<uint8_t>(joints[i]);
    result[i / 4].weights[i % 4] = weights[i];
  }
  // A vertex follows its bones by the shares of its weights; one without any would collapse to the origin.
  for (size_t vertex = 0; vertex < result.size(); ++vertex) {
    auto& shares = result[vertex].weights;
    const double sum = std::accumulate(shares.begin(), shares.end(), 0.0);
    // Written as a negation so that a sum that is not a number throws too, and the division below
    // never meets a zero.
    if (!(sum > 0)) throw Error("the vertex {} has no skin weight", vertex);
    // Weights of 2, 1, 1 and 0 have the sum 4 and become 0.5, 0.25, 0.25 and 0.
    for (float& share : shares) share = static_cast<float>(share / sum);
  }
  return result;
}

std::vector<int> ReadTriangles(GltfFile& file, const tinygltf::Primitive& primitive, int first, int count) {
  // Without an index list every three vertices in a row form a triangle: 0 1 2, then 3 4 5.
  std::vector<int> triangles(count);
  std::iota(triangles.begin(), triangles.end(), 0);
  if (primitive.indices >= 0) triangles = file.Indices(primitive.indices);
  if (triangles.size() % 3 != 0) throw Error("{} indices are no whole triangles", triangles.size());
  for (int& index : triangles) {
    // Checked before the shift, against this primitive's own vertices, so that no triangle can
    // reach into those of another. With `first` 100 and `count` 4, index 3 becomes 103 and index 4
    // throws.
    if (index < 0 || index >= count) throw Error("the index {} lies outside the {} vertices", index, count);
    index += first;
  }
  // Fronts run anticlockwise in the file and clockwise here.
  const std::vector<int> backs = triangles;
  // Swapping the last two corners turns a triangle round: 0 1 2 becomes 0 2 1.
  for (size_t i = 0; i < triangles.size(); i += 3) std::swap(triangles[i + 1], triangles[i + 2]);
  // The copy taken before the swap winds the other way, so adding it shows the same triangles from
  // behind. A list of 36 indices grows to 72, over the same vertices and normals.
  if (primitive.material >= 0 && GltfFile::At(file->materials, primitive.material, "material").doubleSided) {
    triangles.insert(triangles.end(), backs.begin(), backs.end());
  }
  return triangles;
}

/// How the texture of a primitive is laid on its coordinates: which set, and a scale, turn and move of them.
struct TextureLayout {
  int set = 0;
  // Set once the extension is present; without it the coordinates are passed on as they were read.
  bool transformed = false;
  Vector2 scale = Vector2::one();
  float rotation = 0;  ///< In radians.
  Vector2 offset;

  /// A coordinate from the bottom left, as the texture is drawn.
  Vector2 operator()(Vector2 uv) const {
    // The layout counts from the top left, so the height is flipped before it is applied and
    // flipped back after. Scale comes first, then the turn, then the move. With a scale of 2 and
    // nothing else, (0.25, 0.75) becomes (0.5, 0.5), where scaling without the flips would give
    // (0.5, 1.5).
    const Vector2 scaled(uv.x * scale.x, (1 - uv.y) * scale.y);
    const float cos = std::cos(rotation);
    const float sin = std::sin(rotation);
    return {cos * scaled.x + sin * scaled.y + offset.x, 1 - (cos * scaled.y - sin * scaled.x + offset.y)};
  }
};

/// A number or a pair of numbers of an extension, over `value` where it has none.
template <class T>
T NumbersOf(const tinygltf::Value& owner, const char* key, T value) {
  if (!owner.Has(key)) return value;
  const tinygltf::Value& numbers = owner.Get(key);
  if constexpr (std::is_same_v<T, float>) {
    return numbers.IsNumber() ? GltfFile::Float(numbers.GetNumberAsDouble()) : value;
  } else {
    // Each number replaces its own component, so a short list or an entry of another kind leaves
    // the rest of `value`: [3] over (1, 1) gives (3, 1).
    for (int i = 0; i < 2 && numbers.IsArray() && static_cast<size_t>(i) < numbers.ArrayLen(); ++i) {
      if (numbers.Get(i).IsNumber()) value[i] = GltfFile::Float(numbers.Get(i).GetNumberAsDouble());
    }
    return value;
  }
}

TextureLayout LayoutOf(const GltfFile& file, const tinygltf::Primitive& primitive) {
  // A primitive without a material reads set 0, unchanged.
  if (primitive.material < 0) return {};
  const auto& texture =
      GltfFile::At(file->materials, primitive.material, "material").pbrMetallicRoughness.baseColorTexture;
  TextureLayout layout{.set = std::max(texture.texCoord, 0)};
  const auto transform = texture.extensions.find("KHR_texture_transform");
  if (transform == texture.extensions.end()) return layout;
  const tinygltf::Value& keys = transform->second;
  layout.transformed = true;
  // A set named by the extension takes the place of the one the texture itself names.
  if (keys.Has("texCoord") && keys.Get("texCoord").IsInt()) {
    layout.set = std::max(keys.Get("texCoord").GetNumberAsInt(), 0);
  }
  layout.scale = NumbersOf(keys, "scale", layout.scale);
  layout.rotation = NumbersOf(keys, "rotation", layout.rotation);
  layout.offset = NumbersOf(keys, "offset", layout.offset);
  return layout;
}

void AddPrimitive(GltfFile& file, const tinygltf::Primitive& primitive, const tinygltf::Skin* skin, Arrays& all) {
  // Taken before the positions go in, so it is both the shift for the indices and the length the
  // other arrays must have before this primitive's values.
  const size_t first = all.vertices.size();
  const auto vertices = file.Vectors(Attribute(primitive, "POSITION"));
  all.vertices.insert(all.vertices.end(), vertices.begin(), vertices.end());
  all.subMeshes.push_back(ReadTriangles(file, primitive, static_cast<int>(first), static_cast<int>(vertices.size())));

  // An array that only some primitives have is filled up for the others.
  const auto append = [&]<class T>(std::vector<T>& array, const std::string& name, T filler, const auto& read) {
    if (const int accessor = Attribute(primitive, name); accessor >= 0) {
      const std::vector<T> values = read(accessor);
      if (values.size() != vertices.size()) throw Error("{} does not match the {} vertices", name, vertices.size());
      // Makes up for earlier primitives without this array. If the first has 100 vertices and no
      // colours and the second has 50 with colours, 100 fillers go in ahead of the 50.
      array.resize(first, filler);
      array.insert(array.end(), values.begin(), values.end());
    }
    // Fills up for this primitive when it lacks an array that an earlier one had. An array that
    // none has had stays empty.
    if (!array.empty()) array.resize(all.vertices.size(), filler);
  };
  const auto coordinates = [&](int accessor) { return file.Coordinates(accessor); };
  const TextureLayout layout = LayoutOf(file, primitive);
  // The filler is used only when another primitive has normals. If none has, the array stays empty
  // and ReadMesh has them calculated.
  append(all.normals, "NORMAL", Vector3::up(), [&](int accessor) { return file.Vectors(accessor); });
  // The first coordinates are those of whichever set the base colour texture uses, so a material
  // on set 1 gets TEXCOORD_1 here, with its layout applied, and the same set as it stands in
  // `uv2`.
  append(all.uv, fmt::format("TEXCOORD_{}", layout.set), Vector2(), [&](int accessor) {
    auto laid = coordinates(accessor);
    if (layout.transformed) std::ranges::transform(laid, laid.begin(), layout);
    return laid;
  });
  append(all.uv2, "TEXCOORD_1", Vector2(), coordinates);
  append(all.colors, "COLOR_0", Color::white(), [&](int accessor) { return ReadColors(file, accessor); });
  if (skin == nullptr) return;
  if (Attribute(primitive, "JOINTS_0") < 0) throw Error("a skinned mesh has no joints");
  // The accessor goes unused because ReadWeights looks up the joints and the weights itself.
  append(all.boneWeights, "JOINTS_0", BoneWeight(),
         [&](int) { return ReadWeights(file, primitive, skin->joints.size()); });
}

std::vector<Matrix4> ReadBindPoses(GltfFile& file, const tinygltf::Skin& skin) {
  if (skin.inverseBindMatrices < 0) return std::vector<Matrix4>(skin.joints.size());
  auto poses = file.Matrices(skin.inverseBindMatrices);
  if (poses.size() < skin.joints.size()) throw Error("a skin has fewer bind matrices than joints");
  // Drops surplus matrices, so that there is one for each joint, in the order of the skin's
  // joints.
  poses.resize(skin.joints.size());
  return poses;
}

// Names for the note on a skipped primitive. Plain triangles are not listed since Undrawn lets
// them through first.
constexpr std::pair<int, const char*> kModes[] = {{TINYGLTF_MODE_POINTS, "points"},
                                                  {TINYGLTF_MODE_LINE, "lines"},
                                                  {TINYGLTF_MODE_LINE_LOOP, "a line loop"},
                                                  {TINYGLTF_MODE_LINE_STRIP, "a line strip"},
                                                  {TINYGLTF_MODE_TRIANGLE_STRIP, "a triangle strip"},
                                                  {TINYGLTF_MODE_TRIANGLE_FAN, "a triangle fan"}};

/// Why a primitive is not drawn, or nothing.
const char* Undrawn(const tinygltf::Primitive& primitive) {
  if (!primitive.attributes.contains("POSITION")) return "it has no positions";
  if (primitive.mode == TINYGLTF_MODE_TRIANGLES) return nullptr;
  const auto mode = std::ranges::find(kModes, primitive.mode, &std::pair<int, const char*>::first);
  return mode == std::end(kModes) ? "it is of an unknown mode" : mode->second;
}

}  // namespace

// Decided by the same test that ReadMesh uses, so a caller that counts drawn primitives gets the
// number of sub-meshes.
bool Drawn(const tinygltf::Primitive& primitive) { return Undrawn(primitive) == nullptr; }

AssetRef<Mesh> ReadMesh(GltfFile& file, int index, const tinygltf::Skin* skin) {
  const auto& source = GltfFile::At(file->meshes, index, "mesh");
  Arrays all;
  for (size_t i = 0; i < source.primitives.size(); ++i) {
    if (const char* why = Undrawn(source.primitives[i])) {
      file.Skip(fmt::format("meshes[{}].primitives[{}] ({})", index, i, why));
      continue;
    }
    // Only the targets are left out; the primitive itself is still added in its base shape.
    if (!source.primitives[i].targets.empty()) file.Skip(fmt::format("meshes[{}].primitives[{}].targets", index, i));
    // A vertex is drawn with its first four bones, their weights taken as shares of their sum.
    if (skin && source.primitives[i].attributes.contains("JOINTS_1")) {
      file.Skip(
          fmt::format("meshes[{}].primitives[{}].attributes.JOINTS_1 (bones beyond a vertex's first four)", index, i));
    }
    AddPrimitive(file, source.primitives[i], skin, all);
  }

  AssetRef<Mesh> mesh = Mesh::New();
  mesh->name = source.name;
  mesh->setVertices(all.vertices);
  mesh->setUv(all.uv);
  mesh->setUv2(all.uv2);
  mesh->setColors(all.colors);
  if (skin) mesh->setBindPoses(ReadBindPoses(file, *skin));
  mesh->setBoneWeights(all.boneWeights);
  for (const auto& triangles : all.subMeshes) mesh->AddSubMesh(triangles);
  // Normals are calculated from triangles, so the sub-meshes have to be in place by now.
  all.normals.empty() ? mesh->RecalculateNormals() : mesh->setNormals(all.normals);
  return mesh;
}

}  // namespace engine
