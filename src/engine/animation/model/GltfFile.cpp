/*
 * Turns the bytes of a .glb into a parsed model and then copies numbers out of it on request. The
 * constructor checks the document first, because the later reads index straight into buffers and
 * rely on that check. Floats, Indices, Vectors, Coordinates and Matrices all end in Read, which
 * resolves an accessor through View, charges its size to a budget shared by the whole file, and
 * converts each component by way of double. Points and matrices are then mirrored, and texture
 * coordinates flipped.
 */
#include "engine/animation/model/GltfFile.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "engine/animation/model/GltfDocument.h"

namespace engine {
namespace {

constexpr size_t kMaxNumbers = 64'000'000;
/// What a value of the JSON costs once the library has made an object of it, such as a node, in numbers.
constexpr size_t kNumbersPerValue = 256;
// A .glb header holds a magic number, a version and then the length of the whole file, four bytes
// each.
constexpr size_t kLengthOffset = 8;
/// The extensions that the importer reads, so that a file may require them.
constexpr std::string_view kReadExtensions[] = {"KHR_materials_unlit", "KHR_texture_transform"};
constexpr float kGamma = 2.2F;

// Copies the bytes because `at` may not be aligned for T, and reading through a cast pointer would
// then be undefined.
template <class T>
T Load(const void* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
double Component(const uint8_t* at, bool normalized) {
  const auto value = static_cast<double>(Load<T>(at));
  // Signed types have one more negative value than positive: -128 / 127 is about -1.008, so it is
  // raised to -1. An unsigned 255 / 255 gives 1.
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double Component(const uint8_t* at, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Component<int8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Component<uint8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Component<int16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Component<uint16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Component<uint32_t>(at, accessor.normalized);
    // Floats ignore the normalized flag; dividing them by their type's maximum would flatten them
    // to almost nothing.
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
    default: throw Error("unknown component type {}", accessor.componentType);
  }
}

/// Images stay encoded. Those of data: URIs are kept; those in buffer views stay there.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

// Dividing the limit finds the overflow before the product can wrap to a small number that the
// budget would accept. `width` must not be zero.
size_t Reading(size_t count, size_t width) {
  if (count > std::numeric_limits<size_t>::max() / width) throw Error("it is too large");
  return count * width;
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  // The limit comes to 64,000,000 / 256 = 250,000 JSON values.
  const size_t known = CheckGltfDocument(bytes, kMaxNumbers / kNumbersPerValue);
  // The library refuses chunks that it does not know, so it reads the file without them.
  std::string withoutUnknown;
  // The header's length still counts the chunks that are cut off, so the copy needs the shorter
  // length written into it. The copy is declared outside this block because `bytes` views it until
  // parsing ends.
  if (known < Load<uint32_t>(&bytes[kLengthOffset])) {
    withoutUnknown = bytes.substr(0, known);
    const auto length = static_cast<uint32_t>(known);
    std::memcpy(&withoutUnknown[kLengthOffset], &length, sizeof length);
    bytes = withoutUnknown;
  }
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(&KeepImage, nullptr);
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&model_, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw Error(error.substr(0, error.find('\n')));
  }
  for (const std::string& extension : model_.extensionsRequired) {
    if (std::ranges::find(kReadExtensions, extension) == std::end(kReadExtensions)) {
      throw Error("it needs the extension {}, which is not read", extension);
    }
  }
}

void GltfFile::Spend(size_t numbers) {
  // Comparing with what remains cannot overflow, as `spent_` never passes the maximum. With
  // 63,999,000 spent, 1,000 more still fit and 1,001 throw.
  if (numbers > kMaxNumbers - spent_) throw Error("it is too large");
  spent_ += numbers;
}

void GltfFile::Skip(std::string part) {
  if (std::ranges::find(skipped_, part) == skipped_.end()) skipped_.push_back(std::move(part));
}

std::span<const uint8_t> GltfFile::View(int index) const {
  // The document check has seen that the view lies inside its buffer.
  const auto& view = At(model_.bufferViews, index, "buffer view");
  // The span points into `model_`, so it must not outlive this object.
  return std::span(At(model_.buffers, view.buffer, "buffer").data).subspan(view.byteOffset, view.byteLength);
}

template <class T>
std::vector<T> GltfFile::Read(int index, size_t width) {
  const auto& accessor = At(model_.accessors, index, "accessor");
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  if (static_cast<size_t>(components) > width) throw Error("accessor {} has the wrong type", index);

  // The budget is charged before the allocation, so an oversized count throws without taking the
  // memory.
  Spend(Reading(accessor.count, width));
  // Components that the accessor lacks keep this 1: an RGB colour read with width 4 fills places 0
  // to 2 and leaves place 3 alone.
  std::vector<T> numbers(accessor.count * width, 1);
  const size_t element = static_cast<size_t>(size) * components;
  // Sets the element `i` from `at`; the document check has seen that every element lies inside its view.
  const auto set = [&](size_t i, const uint8_t* at) {
    for (size_t c = 0; c < static_cast<size_t>(components); ++c) {
      const double value = Component(at + c * size, accessor);
      // The negated comparison also catches NaN, for which every ordering is false. For int it
      // refuses an unsigned 3,000,000,000, which would not fit.
      if (!(std::abs(value) <= std::numeric_limits<T>::max())) throw Error("accessor {} holds {}", index, value);
      numbers[i * width + c] = static_cast<T>(value);
    }
  };
  if (accessor.bufferView >= 0) {
    const auto view = View(accessor.bufferView).subspan(accessor.byteOffset);
    // A stride of 0 means tightly packed elements: three floats then advance by 12 bytes, while a
    // stride of 32 advances by 32.
    const size_t stride = std::max(model_.bufferViews[accessor.bufferView].byteStride, element);
    for (size_t i = 0; i < accessor.count; ++i) set(i, &view[i * stride]);
  } else {
    // An accessor without a view holds zeros, which sparse values may then replace. Going through
    // `set` keeps missing components at 1.
    const std::vector<uint8_t> zeros(element);
    for (size_t i = 0; i < accessor.count; ++i) set(i, zeros.data());
  }
  if (!accessor.sparse.isSparse) return numbers;

  const auto& sparse = accessor.sparse;
  const auto indices = View(sparse.indices.bufferView).subspan(sparse.indices.byteOffset);
  const auto values = View(sparse.values.bufferView).subspan(sparse.values.byteOffset);
  const int indexSize = tinygltf::GetComponentSizeInBytes(sparse.indices.componentType);
  // Sparse entries overwrite elements already read, so they run last and charge nothing more.
  // Their values are packed, without a stride.
  for (size_t i = 0; i < static_cast<size_t>(sparse.count); ++i) {
    const uint8_t* at = &indices[i * indexSize];
    const uint64_t changed = indexSize == 1 ? *at : indexSize == 2 ? Load<uint16_t>(at) : Load<uint32_t>(at);
    // The index comes from the binary data, and an unchecked one would make `set` write past the
    // end of `numbers`.
    if (changed >= accessor.count) {
      throw Error("accessor {} changes its element {}, but it has {}", index, changed, accessor.count);
    }
    set(changed, &values[i * element]);
  }
  return numbers;
}

std::vector<float> GltfFile::Floats(int accessor, size_t width) { return Read<float>(accessor, width); }

std::vector<int> GltfFile::Indices(int accessor, size_t width) { return Read<int>(accessor, width); }

std::vector<Vector3> GltfFile::Vectors(int accessor) {
  const auto n = Floats(accessor, 3);
  std::vector<Vector3> vectors;
  for (size_t i = 0; i < n.size(); i += 3) vectors.push_back(Mirrored(Vector3(n[i], n[i + 1], n[i + 2])));
  return vectors;
}

std::vector<Vector2> GltfFile::Coordinates(int accessor) {
  const auto n = Floats(accessor, 2);
  std::vector<Vector2> coordinates;
  // glTF counts v from the top, so 0.25 becomes 0.75.
  for (size_t i = 0; i < n.size(); i += 2) coordinates.emplace_back(n[i], 1 - n[i + 1]);
  return coordinates;
}

std::vector<Matrix4> GltfFile::Matrices(int accessor) {
  const auto n = Floats(accessor, 16);
  std::vector<Matrix4> matrices(n.size() / 16);
  for (size_t i = 0; i < matrices.size(); ++i) {
    // The numbers keep the file's order, which glTF defines as column by column.
    std::copy_n(&n[i * 16], 16, matrices[i].m);
    matrices[i] = Mirrored(matrices[i]);
  }
  return matrices;
}

// The result views memory of this object and lives no longer than it.
std::string_view GltfFile::Image(int index) const {
  const auto& image = At(model_.images, index, "image");
  const auto bytes = image.bufferView < 0 ? std::span<const uint8_t>(image.image) : View(image.bufferView);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Matrix4 GltfFile::Mirrored(const Matrix4& matrix) {
  const Matrix4 mirror = Matrix4::Scale({-1, 1, 1});
  // The right-hand mirror takes a point back to the file's space, and the left-hand one returns
  // the result. A translation of (5, 0, 0) becomes (-5, 0, 0), and a mirrored child still composes
  // with its mirrored parent.
  return mirror * matrix * mirror;
}

Color GltfFile::Encoded(Color linear) {
  // Light is clamped first, so values above 1 are lost; 0.5 becomes about 0.73. Alpha is not light
  // and passes unchanged.
  const auto encode = [](float light) { return std::pow(Clamp01(light), 1 / kGamma); };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

float GltfFile::Float(double number) {
  // Tested before the cast, since a double such as 1e39 has no finite float; NaN fails the
  // comparison too.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw Error("{} is too large", number);
  return static_cast<float>(number);
}

}  // namespace engine
