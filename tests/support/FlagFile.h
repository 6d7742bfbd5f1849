/*
 * Builds a small skinned and animated model as a binary glTF file in memory, for tests to load as
 * it is or altered. The JSON names fixed byte ranges of the buffer, and `bytes` writes the parts
 * in just that order. A test may change values in the vectors, but one of another length shifts
 * what follows it out of its range.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Png.h"

namespace support {

/// A flag: a square from (0, 0) to (2, 2) that faces +z, red above and green below, on a bone at (1, 0, 0).
/// In one second the clip "wave" takes the bone to (-3, 0, 0), and "turn" turns it a quarter about y.
struct FlagFile {
  // The offsets are running sums of the parts: 4 positions of 12 bytes end at 48, texture
  // coordinates at 80, joints at 96, weights at 160, 6 indices at 184, the matrix at 248, the key
  // times at 256, "wave" at 280 and "turn" at 312, where the image begins.
  std::string json = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Pole", "children": [1]}, {"name": "Bone", "translation": [1, 0, 0]},
              {"name": "Cloth", "mesh": 0, "skin": 0}],
    "meshes": [{"name": "cloth", "primitives": [
      {"attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}, "indices": 4, "material": 0}]}],
    "skins": [{"joints": [1], "inverseBindMatrices": 5}],
    "materials": [{"extensions": {"KHR_materials_unlit": {}}, "pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
    "images": [{"bufferView": 1, "mimeType": "image/png"}],
    "animations": [
      {"name": "wave", "samplers": [{"input": 6, "output": 7, "interpolation": "LINEAR"}],
       "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]},
      {"name": "turn", "extras": {"wrapMode": "ClampForever"}, "samplers": [{"input": 6, "output": 8}],
       "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "accessors": [
      {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 4},
      {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "type": "VEC2", "count": 4},
      {"bufferView": 0, "byteOffset": 80, "componentType": 5121, "type": "VEC4", "count": 4},
      {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "type": "VEC4", "count": 4},
      {"bufferView": 0, "byteOffset": 160, "componentType": 5125, "type": "SCALAR", "count": 6},
      {"bufferView": 0, "byteOffset": 184, "componentType": 5126, "type": "MAT4", "count": 1},
      {"bufferView": 0, "byteOffset": 248, "componentType": 5126, "type": "SCALAR", "count": 2},
      {"bufferView": 0, "byteOffset": 256, "componentType": 5126, "type": "VEC3", "count": 2},
      {"bufferView": 0, "byteOffset": 280, "componentType": 5126, "type": "VEC4", "count": 2}],
    "bufferViews": [{"buffer": 0, "byteLength": 312}, {"buffer": 0, "byteOffset": 312, "byteLength": 200}],
    "buffers": [{"byteLength": 512}]})";
  std::vector<float> vertices{0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};
  // All zero, so each vertex names entry 0 of the skin's joints, which is node 1, the bone.
  std::vector<uint8_t> joints = std::vector<uint8_t>(16);
  std::vector<float> weights{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  std::vector<uint32_t> indices{0, 1, 2, 2, 3, 0};
  /// The two keys of "turn", as x, y, z, w.
  std::vector<float> turn{0, 0, 0, 1, 0, 0.70711F, 0, 0.70711F};

  // Changes the first match only, and throws `std::out_of_range` when the text is absent.
  FlagFile& Replace(std::string_view text, std::string_view by) {
    json.replace(json.find(text), text.size(), by);
    return *this;
  }

  std::string bytes() const {
    std::string binary;
    Append(binary, vertices);
    Append<float>(binary, {0, 1, 1, 1, 1, 0, 0, 0});
    Append(binary, joints);
    Append(binary, weights);
    Append(binary, indices);
    // The inverse bind matrix, column by column, takes off the bone's rest position of x = 1. A
    // vertex at x = 2 is thus at 1 in the bone's space, and lands at -2 when "wave" has brought
    // the bone to -3.
    Append<float>(binary, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
    Append<float>(binary, {0, 1, /**/ 1, 0, 0, -3, 0, 0});
    Append(binary, turn);
    binary += engine::EncodePng(1, 2, std::vector<uint8_t>{0, 255, 0, 255, 255, 0, 0, 255});
    // Zeros fill the image's range up to the 512 bytes that the JSON announces; a longer image
    // would be cut.
    binary.resize(512);
    return Glb(json, binary);
  }

  /// A binary glTF file of this JSON and, unless it is empty, this binary chunk.
  static std::string Glb(std::string_view json, std::string_view binary = {}) {
    // A chunk has to end on a multiple of four bytes. One to four spaces are added, so a length of
    // 8 becomes 12.
    const std::string text = std::string(json) + std::string(4 - json.size() % 4, ' ');
    const auto size = [](size_t bytes) { return static_cast<uint32_t>(bytes); };
    const size_t chunk = binary.empty() ? 0 : 8 + binary.size();
    std::string file = "glTF";
    // The 20 bytes are the file's header of 12 and the JSON chunk's header of 8. The binary chunk
    // gets no padding here, so its size must already be a multiple of four.
    Append<uint32_t>(file, {2, size(20 + text.size() + chunk), size(text.size())});
    file += "JSON" + text;
    if (chunk == 0) return file;
    Append<uint32_t>(file, {size(binary.size())});
    return file + std::string("BIN\0", 4) + std::string(binary);
  }

  template <class T>
  static void Append(std::string& to, const std::vector<T>& values) {
    to.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
  }
};

}  // namespace support
