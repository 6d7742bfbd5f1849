#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <tiny_gltf.h>

#include "engine/base/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"

namespace engine {

/// A parsed .glb file that hands out its numbers checked, and mirrored along x into left-handed space.
/// Whatever is out of range or not finite throws. For the model importer only: it brings in the glTF library.
class GltfFile {
 public:
  explicit GltfFile(std::string_view bytes);

  const tinygltf::Model* operator->() const { return &model_; }

  /// The entry of one of the file's lists.
  template <class T>
  static const T& At(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0) throw Error("no {} is named", what);
    if (static_cast<size_t>(index) >= list.size()) {
      throw Error("there is no {} {} (the file has {})", what, index, list.size());
    }
    return list[index];
  }

  /// The numbers of an accessor, `width` to an element. Missing components are 1, as the opacity of a colour is.
  std::vector<float> Floats(int accessor, size_t width);
  std::vector<int> Indices(int accessor, size_t width = 1);
  /// Points and directions.
  std::vector<Vector3> Vectors(int accessor);
  /// Texture coordinates, from the bottom left.
  std::vector<Vector2> Coordinates(int accessor);
  std::vector<Matrix4> Matrices(int accessor);
  /// The file of an embedded image, in a buffer view or a data: URI.
  std::string_view Image(int index) const;

  static Vector3 Mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
  static Quaternion Mirrored(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
  static Matrix4 Mirrored(const Matrix4& matrix);
  /// From the file's linear light to the values that pixels hold.
  static Color Encoded(Color linear);
  /// A number of the file's JSON.
  static float Float(double number);

  /// Counts numbers against the most that one model may hold: a small file can name the same data again and again.
  void Spend(size_t numbers);

  /// Notes a part that the model leaves out, as "meshes[0].primitives[1] (points)"; each once.
  void Skip(std::string part);
  /// The parts left out, in the order met.
  const std::vector<std::string>& skipped() const { return skipped_; }

 private:
  std::span<const uint8_t> View(int index) const;
  template <class T>
  std::vector<T> Read(int accessor, size_t width);

  tinygltf::Model model_;
  size_t spent_ = 0;
  std::vector<std::string> skipped_;
};

}  // namespace engine
