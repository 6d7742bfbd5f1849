#include "engine/animation/model/GltfFile.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/animation/model/GltfDocument.h"

namespace engine {
namespace {

constexpr size_t kMaxNumbers = 64'000'000;
constexpr float kGamma = 2.2F;

template <class T>
T Load(const void* at) {
  T value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

template <class T>
double Component(const uint8_t* at, bool normalized) {
  const auto value = static_cast<double>(Load<T>(at));
  return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

double Component(const uint8_t* at, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Component<int8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Component<uint8_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Component<int16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Component<uint16_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Component<uint32_t>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
    default: throw Error("unknown component type {}", accessor.componentType);
  }
}

bool LeaveImageEncoded(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  CheckGltfDocument(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(&LeaveImageEncoded, nullptr);
  std::string error;
  std::string warning;
  if (!parser.LoadBinaryFromMemory(&model_, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                   static_cast<unsigned>(bytes.size()))) {
    throw Error(error.substr(0, error.find('\n')));
  }
  if (!model_.extensionsRequired.empty()) throw Error("it needs the extension {}", model_.extensionsRequired.front());
}

void GltfFile::Spend(size_t numbers) {
  if (numbers > kMaxNumbers - spent_) throw Error("it is too large");
  spent_ += numbers;
}

std::span<const uint8_t> GltfFile::View(int index) const {
  // The document check has seen that the view lies inside its buffer.
  const auto& view = At(model_.bufferViews, index, "buffer view");
  return std::span(At(model_.buffers, view.buffer, "buffer").data).subspan(view.byteOffset, view.byteLength);
}

template <class T>
std::vector<T> GltfFile::Read(int index, size_t width) {
  const auto& accessor = At(model_.accessors, index, "accessor");
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  if (static_cast<size_t>(components) > width) throw Error("accessor {} has the wrong type", index);

  // The document check has seen that the accessor's elements lie inside its view.
  const auto view = View(accessor.bufferView);
  const size_t element = static_cast<size_t>(size) * components;
  const size_t stride = std::max(model_.bufferViews[accessor.bufferView].byteStride, element);

  Spend(accessor.count * width);
  std::vector<T> numbers(accessor.count * width, 1);
  for (size_t i = 0; i < accessor.count; ++i) {
    for (size_t c = 0; c < static_cast<size_t>(components); ++c) {
      const double value = Component(&view[accessor.byteOffset + i * stride + c * size], accessor);
      if (!(std::abs(value) <= std::numeric_limits<T>::max())) throw Error("accessor {} holds {}", index, value);
      numbers[i * width + c] = static_cast<T>(value);
    }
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
  for (size_t i = 0; i < n.size(); i += 2) coordinates.emplace_back(n[i], 1 - n[i + 1]);
  return coordinates;
}

std::vector<Matrix4> GltfFile::Matrices(int accessor) {
  const auto n = Floats(accessor, 16);
  std::vector<Matrix4> matrices(n.size() / 16);
  for (size_t i = 0; i < matrices.size(); ++i) {
    std::copy_n(&n[i * 16], 16, matrices[i].m);
    matrices[i] = Mirrored(matrices[i]);
  }
  return matrices;
}

std::string_view GltfFile::Image(int index) const {
  const auto view = View(At(model_.images, index, "image").bufferView);
  return {reinterpret_cast<const char*>(view.data()), view.size()};
}

Matrix4 GltfFile::Mirrored(const Matrix4& matrix) {
  const Matrix4 mirror = Matrix4::Scale({-1, 1, 1});
  return mirror * matrix * mirror;
}

Color GltfFile::Encoded(Color linear) {
  const auto encode = [](float light) { return std::pow(Clamp01(light), 1 / kGamma); };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

float GltfFile::Float(double number) {
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw Error("{} is too large", number);
  return static_cast<float>(number);
}

}  // namespace engine
