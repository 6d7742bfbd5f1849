#include "engine/animation/model/GltfFile.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/meta/Source.h"

namespace engine {
namespace {

constexpr size_t kMaxNumbers = 64'000'000;
constexpr size_t kJsonLengthOffset = 12;
constexpr size_t kJsonOffset = 20;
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

/// Checks what the glTF library takes on trust while it parses, before it gets the chance.
void CheckDocument(std::string_view bytes) {
  using nlohmann::json;
  if (bytes.size() < kJsonOffset || bytes.size() > std::numeric_limits<int>::max() || !bytes.starts_with("glTF")) {
    throw Error("not a binary glTF file");
  }
  const size_t length = Load<uint32_t>(&bytes[kJsonLengthOffset]);
  if (length > bytes.size() - kJsonOffset) throw Error("the file is cut short");
  const auto parsed = meta::ParseJson(bytes.substr(kJsonOffset, length));
  const json& document = *parsed;

  const json none = json::array();
  const auto list = [&](const json& owner, const char* key) -> const json& {
    return owner.contains(key) ? owner[key] : none;
  };
  const auto check = [&](const json& owner, const char* key, size_t count) {
    if (owner.contains(key) && !(owner[key].is_number_unsigned() && owner[key] < count)) {
      throw Error("there is no {} {}", key, owner[key].dump());
    }
  };
  const size_t views = list(document, "bufferViews").size();
  const size_t accessors = list(document, "accessors").size();
  const size_t binaryOffset = kJsonOffset + length + 8;
  for (const json& buffer : list(document, "buffers")) {
    if (buffer.contains("uri")) throw Error("a buffer lies outside the file");
    if (binaryOffset > bytes.size() || buffer.value("byteLength", size_t{0}) > bytes.size() - binaryOffset) {
      throw Error("the file is cut short");
    }
  }
  for (const json& image : list(document, "images")) {
    if (image.contains("uri")) throw Error("an image lies outside the file");
    check(image, "bufferView", views);
  }
  for (const json& view : list(document, "bufferViews")) {
    check(view, "buffer", list(document, "buffers").size());
    if (view.value("byteOffset", size_t{0}) >= document["buffers"][view.value("buffer", size_t{0})].at("byteLength")) {
      throw Error("a buffer view leaves its buffer");
    }
  }
  for (const json& accessor : list(document, "accessors")) {
    if (accessor.contains("sparse") || !accessor.contains("bufferView")) throw Error("sparse accessors are not read");
    check(accessor, "bufferView", views);
  }
  for (const json& mesh : list(document, "meshes")) {
    for (const json& primitive : list(mesh, "primitives")) {
      check(primitive, "indices", accessors);
      for (const json& targets : {list(primitive, "targets"), json::array({primitive.at("attributes")})}) {
        for (const json& attributes : targets) {
          for (const auto& attribute : attributes.items()) check(attributes, attribute.key().c_str(), accessors);
        }
      }
    }
  }
}

bool LeaveImageEncoded(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

}  // namespace

GltfFile::GltfFile(std::string_view bytes) {
  CheckDocument(bytes);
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
  const auto& view = At(model_.bufferViews, index, "buffer view");
  const auto& data = At(model_.buffers, view.buffer, "buffer").data;
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    throw Error("buffer view {} leaves its buffer", index);
  }
  return std::span(data).subspan(view.byteOffset, view.byteLength);
}

template <class T>
std::vector<T> GltfFile::Read(int index, size_t width) {
  const auto& accessor = At(model_.accessors, index, "accessor");
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  if (size <= 0 || components <= 0 || static_cast<size_t>(components) > width) {
    throw Error("accessor {} has the wrong type", index);
  }

  const auto view = View(accessor.bufferView);
  const size_t element = static_cast<size_t>(size) * components;
  const size_t stride = std::max(model_.bufferViews[accessor.bufferView].byteStride, element);
  const size_t room = view.size() - std::min(accessor.byteOffset, view.size());
  if (room < element || accessor.count == 0 || accessor.count - 1 > (room - element) / stride) {
    throw Error("accessor {} leaves its buffer", index);
  }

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
