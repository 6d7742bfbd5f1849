/*
 * Checks the structure of a binary glTF file and returns how many of its bytes the library reads.
 * CheckGltfDocument first splits the file into chunks, then limits the number of JSON values, and
 * only then parses the text and runs DocumentCheck on it. The checks build on one another: buffer
 * lengths bound the views, views bound the accessors, and the parents found among the nodes are
 * used for the scenes. The first fault throws an error, which for an entry of the document gives
 * its path, such as "meshes[0].primitives[2]".
 */
#include "engine/animation/model/GltfDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/meta/Source.h"

namespace engine {
namespace {

using nlohmann::json;

// Byte positions from the start of the file. The header takes 12 bytes and the first chunk's
// length and type 4 each, so the JSON begins at 20.
constexpr size_t kLengthOffset = 8;
constexpr size_t kJsonLengthOffset = 12;
constexpr size_t kJsonTypeOffset = 16;
constexpr size_t kJsonOffset = 20;
// A chunk begins with its length and its type, 4 bytes each; the length does not count these 8
// bytes.
constexpr size_t kChunkHeader = 8;
constexpr size_t kChunkType = 4;
// A stride that is given must be a multiple of 4, from 4 to 252.
constexpr uint64_t kMaxStride = 252;
constexpr uint64_t kStrideStep = 4;
constexpr size_t kShownLength = 40;

/// The lists of the document that indices point into, with the name of one entry.
constexpr std::pair<std::string_view, std::string_view> kLists[] = {
    {"accessors", "accessor"}, {"animations", "animation"}, {"buffers", "buffer"},     {"bufferViews", "buffer view"},
    {"cameras", "camera"},     {"images", "image"},         {"materials", "material"}, {"meshes", "mesh"},
    {"nodes", "node"},         {"samplers", "sampler"},     {"scenes", "scene"},       {"skins", "skin"},
    {"textures", "texture"}};

/// Bytes per component, by component type.
constexpr std::pair<uint64_t, uint64_t> kComponentSizes[] = {{5120, 1}, {5121, 1}, {5122, 2},
                                                             {5123, 2}, {5125, 4}, {5126, 4}};
/// Bytes per index of a sparse accessor, by component type.
constexpr std::pair<uint64_t, uint64_t> kIndexSizes[] = {{5121, 1}, {5123, 2}, {5125, 4}};
/// Components per element, by element type.
constexpr std::pair<std::string_view, uint64_t> kComponentCounts[] = {
    {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT2", 4}, {"MAT3", 9}, {"MAT4", 16}};

/// The textures that a material may name, at its top and in its metallic roughness.
constexpr const char* kMaterialTextures[] = {"normalTexture", "occlusionTexture", "emissiveTexture"};
constexpr const char* kSurfaceTextures[] = {"baseColorTexture", "metallicRoughnessTexture"};

// Copies the bytes because `at` need not be aligned for a uint32_t. The caller makes sure that 4
// bytes are there.
uint32_t Word(std::string_view bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, &bytes[at], sizeof value);
  return value;
}

// The length is given because the type ends in a zero byte, at which a view made from the bare
// literal would stop.
constexpr std::string_view kBinaryChunk("BIN\0", kChunkType);

/// The JSON, the length of the binary chunk that follows it, and how much of the file the library reads.
struct Chunks {
  std::string_view json;
  // Stays 0 when there is no binary chunk, and then no buffer can do without a URI.
  uint64_t binary = 0;
  // Counted from the start of the file, headers included.
  size_t known = 0;
};

Chunks ReadChunks(std::string_view bytes) {
  // The size is tested first, so that the type and both lengths can be read from the first 20
  // bytes. The upper limit keeps every size and offset within an int.
  if (bytes.size() < kJsonOffset || bytes.size() > std::numeric_limits<int>::max() || !bytes.starts_with("glTF") ||
      bytes.substr(kJsonTypeOffset, kChunkType) != "JSON") {
    throw Error("not a binary glTF file");
  }
  // What lies past the length that the header gives is not part of the file.
  const size_t length = Word(bytes, kLengthOffset);
  const size_t jsonLength = Word(bytes, kJsonLengthOffset);
  // The order matters: `length` must be known to be at least 20 before 20 is taken from it, or the
  // unsigned difference would wrap. A length of 100 leaves at most 80 bytes for the JSON.
  if (length > bytes.size() || length < kJsonOffset || jsonLength > length - kJsonOffset) {
    throw Error("the file is cut short");
  }
  Chunks chunks{bytes.substr(kJsonOffset, jsonLength)};
  chunks.known = kJsonOffset + jsonLength;
  // Chunks of other kinds may follow, for extensions to read; the binary chunk can only come second.
  for (size_t at = chunks.known; at < length;) {
    // `at` is below `length` here, so the difference cannot wrap.
    if (length - at < kChunkHeader) throw Error("the file is cut short");
    const size_t chunk = Word(bytes, at);
    // Compares with what is left instead of adding up. With a length of 100 and a chunk at 60, its
    // data can take 32 bytes.
    if (chunk > length - at - kChunkHeader) throw Error("the file is cut short");
    if (bytes.substr(at + kChunkType, kChunkType) == kBinaryChunk) {
      if (at != chunks.known) throw Error("the binary chunk is not the second one");
      chunks.binary = chunk;
      // Chunks of other kinds do not move this mark, so those at the end of the file are left out
      // of the result.
      chunks.known = at + kChunkHeader + chunk;
    }
    at += kChunkHeader + chunk;
  }
  return chunks;
}

/// An upper bound of the values that a JSON text holds, counted without parsing it: each value but the first follows
/// a comma or opens a list or object.
size_t CountValues(std::string_view text) {
  // Starts at 1 for the outermost value. `{"a":[1,2]}` gives 1 + 3 = 4: the object, the list and
  // two numbers. An empty list counts as 2, so the result can be too high.
  size_t values = 1;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') inText = !inText;
    // Skips the character after a backslash, so that an escaped quote does not end the text.
    if (inText && c == '\\') ++i;
    if (!inText && (c == ',' || c == '[' || c == '{')) ++values;
  }
  return values;
}

// The padding sign "=" is left out on purpose, since DataLength counts it apart.
constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The kinds of data: URI that the glTF library decodes, for buffers and for images.
constexpr std::string_view kBufferData[] = {"data:application/octet-stream;base64,",
                                            "data:application/gltf-buffer;base64,"};
constexpr std::string_view kImageData[] = {"data:image/png;base64,", "data:image/jpeg;base64,"};

/// The length of the bytes that a data: URI holds; throws unless it is one of `kinds`, in base64 as the library reads
/// it.
template <size_t N>
uint64_t DataLength(const std::string& uri, std::string_view where, const std::string_view (&kinds)[N]) {
  if (!uri.starts_with("data:")) {
    throw Error("{}.uri names a file outside the model, and only data: URIs are read", where);
  }
  // The beginning must match exactly, capitals included, so a URI with further parameters before
  // ";base64," is refused.
  const auto kind = std::ranges::find_if(kinds, [&](std::string_view prefix) { return uri.starts_with(prefix); });
  if (kind == std::end(kinds)) {
    throw Error("{}.uri is a data: URI of a kind that is not read; it can begin with {}", where, kinds[0]);
  }
  const std::string_view data = std::string_view(uri).substr(kind->size());
  // The first character that is not a base64 digit. From there on, only padding may follow.
  const size_t digits = data.find_first_not_of(kBase64);
  const size_t padding = digits == std::string_view::npos ? 0 : data.size() - digits;
  if (padding > 2 ||
      data.find_first_not_of('=', digits == std::string_view::npos ? data.size() : digits) != std::string_view::npos) {
    throw Error("{}.uri holds something that is not base64", where);
  }
  const size_t count = data.size() - padding;
  // A single digit left over carries 6 bits, too few for a byte.
  if (count % 4 == 1 || count == 0) throw Error("{}.uri holds no whole bytes", where);
  // Four digits make 3 bytes, and a rest of 2 or 3 digits makes 1 or 2 more. "AAAAAA==" has 6
  // digits, so 3 + 1 = 4 bytes. Missing padding does not change the result.
  return count / 4 * 3 + (count % 4 == 0 ? 0 : count % 4 - 1);
}

// Testing the type first means that a negative number, a fraction or a text simply does not match,
// where `get` could convert or throw.
bool Matches(const json& value, uint64_t key) { return value.is_number_unsigned() && value.get<uint64_t>() == key; }

bool Matches(const json& value, std::string_view key) {
  return value.is_string() && value.get_ref<const std::string&>() == key;
}

// Gives nothing both for an unknown value and for one of the wrong type, so the caller reports the
// two alike.
template <class Key, class Value, size_t N>
std::optional<Value> Lookup(const std::pair<Key, Value> (&table)[N], const json& value) {
  for (const auto& [key, entry] : table) {
    if (Matches(value, key)) return entry;
  }
  return std::nullopt;
}

/// A value of the JSON as a message shows it.
std::string Shown(const json& value) {
  // Replaces broken UTF-8, because by default `dump` would throw an error of its own while the
  // message is being made.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
  return text;
}

// An empty `where` stands for the document itself, so its keys get no leading dot.
std::string Path(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
}

std::string Path(std::string_view where, size_t index) { return fmt::format("{}[{}]", where, index); }

// Checks one parsed document. It keeps only a reference to the JSON, which must outlive it, and
// Run is meant for one call, since the lists of buffers and views grow as it goes.
class DocumentCheck {
 public:
  DocumentCheck(const json& document, uint64_t binary) : document_(document), binary_(binary) {
    if (!document.is_object()) throw Error("the JSON is not an object");
    // Counts all lists before any check, because entries may refer to lists that are checked
    // later, as nodes do to each other. A list that is absent counts 0, so every index into it is
    // refused.
    for (const auto& [list, kind] : kLists) counts_[list] = Entries(document, "", list.data()).size();
  }

  // CheckViews needs the lengths from CheckBuffers, CheckAccessors the views from CheckViews, and
  // CheckScenes the parents from CheckNodes. These must keep their order.
  void Run() {
    CheckAsset();
    CheckBuffers();
    CheckViews();
    CheckAccessors();
    CheckImages();
    CheckTextures();
    CheckMaterials();
    CheckMeshes();
    CheckSkins();
    CheckNodes();
    CheckScenes();
    CheckAnimations();
  }

 private:
  // What later checks need of a buffer view. A stride of 0 means that none was given.
  struct View {
    uint64_t length;
    uint64_t stride;
  };

  /// A key's value; null when it is absent and may be.
  static const json* Find(const json& owner, std::string_view where, const char* key, bool required) {
    const auto found = owner.find(key);
    // A key whose value is a JSON null counts as present, so it then fails the test of its type.
    if (found != owner.end()) return &*found;
    if (required) throw Error("{} has no \"{}\"", where.empty() ? "the model" : where, key);
    return nullptr;
  }

  // Null comes back only for an optional key that is absent; a value of the wrong type throws even
  // then. So the result of a required key can be used without a test.
  static const json* Object(const json& owner, std::string_view where, const char* key, bool required = false) {
    const json* value = Find(owner, where, key, required);
    if (value && !value->is_object()) throw Error("{} is not an object", Path(where, key));
    return value;
  }

  // Only checks, and returns nothing; callers that need the text read it themselves.
  static void Text(const json& owner, std::string_view where, const char* key, bool required = false) {
    const json* value = Find(owner, where, key, required);
    if (value && !value->is_string()) throw Error("{} is {}, not a text", Path(where, key), Shown(*value));
  }

  // Gives nothing only when an optional key is absent, so callers use the result of a required one
  // directly and give others a default.
  static std::optional<uint64_t> Whole(const json& owner, std::string_view where, const char* key, uint64_t least,
                                       bool required = false) {
    const json* value = Find(owner, where, key, required);
    if (!value) return std::nullopt;
    if (!value->is_number_unsigned() || value->get<uint64_t>() < least) {
      throw Error("{} is {}, not a whole number of at least {}", Path(where, key), Shown(*value), least);
    }
    return value->get<uint64_t>();
  }

  template <class Table>
  static uint64_t Enumerated(const json& owner, std::string_view where, const char* key, const Table& table) {
    // Find throws when the key is missing, so there is always a value here.
    const json& value = *Find(owner, where, key, true);
    const auto found = Lookup(table, value);
    if (!found) throw Error("{} cannot be {}", Path(where, key), Shown(value));
    return *found;
  }

  /// Checks that `value` names one of `count` entries.
  static size_t Index(const json& value, std::string_view path, std::string_view kind, size_t count) {
    // The type is tested before the number is read, so -1 or 1.5 is refused and not converted.
    // With a count of 3, the indices 0 to 2 pass.
    if (!value.is_number_unsigned() || value.get<uint64_t>() >= count) {
      throw Error("there is no {} {} for {} (the file has {})", kind, Shown(value), path, count);
    }
    return value.get<size_t>();
  }

  /// A list that `owner` holds under `key`, not empty when it is required; null when it is absent and may be.
  static const json* List(const json& owner, std::string_view where, const char* key, bool required) {
    const json* value = Find(owner, where, key, required);
    if (!value) return nullptr;
    if (!value->is_array()) throw Error("{} is not a list", Path(where, key));
    // An optional list may be empty.
    if (required && value->empty()) throw Error("{} is empty", Path(where, key));
    return value;
  }

  /// The index into the document's `list` that `owner` holds under `key`.
  std::optional<size_t> Reference(const json& owner, std::string_view where, const char* key, std::string_view list,
                                  bool required = false) const {
    const json* value = Find(owner, where, key, required);
    if (!value) return std::nullopt;
    // `list` must be one of the names in `kLists`, for the count as well as for the word in the
    // message.
    return Index(*value, Path(where, key), KindOf(list), counts_.at(list));
  }

  /// The indices into the document's `list` that `owner` holds as a list under `key`.
  std::vector<size_t> References(const json& owner, std::string_view where, const char* key, std::string_view list,
                                 bool required = false) const {
    const json* value = List(owner, where, key, required);
    // An absent optional list is treated like an empty one, so callers can simply loop over the
    // result.
    if (!value) return {};
    const std::string path = Path(where, key);
    std::vector<size_t> indices;
    for (size_t i = 0; i < value->size(); ++i) {
      indices.push_back(Index((*value)[i], Path(path, i), KindOf(list), counts_.at(list)));
    }
    return indices;
  }

  /// The entries of a list that `owner` may hold, each an object.
  const json& Entries(const json& owner, std::string_view where, const char* key, bool required = false) const {
    const json* value = List(owner, where, key, required);
    // The result is a reference, so it needs an empty list that lives as long as this object.
    if (!value) return none_;
    const std::string path = Path(where, key);
    for (size_t i = 0; i < value->size(); ++i) {
      if (!(*value)[i].is_object()) throw Error("{} is not an object", Path(path, i));
    }
    return *value;
  }

  static std::string_view KindOf(std::string_view list) {
    // The result of the search is used without a test, so `list` must be in the table.
    return std::ranges::find(kLists, list, &std::pair<std::string_view, std::string_view>::first)->second;
  }

  // The version has to be there as a text, but its value is not compared.
  void CheckAsset() const {
    const json& asset = *Object(document_, "", "asset", true);
    Text(asset, "asset", "version", true);
  }

  void CheckBuffers() {
    const json& buffers = Entries(document_, "", "buffers");
    for (size_t i = 0; i < buffers.size(); ++i) {
      const std::string where = Path("buffers", i);
      // With a least length of 1, empty buffers are refused.
      const uint64_t length = *Whole(buffers[i], where, "byteLength", 1, true);
      if (const json* uri = Find(buffers[i], where, "uri", false)) {
        Text(buffers[i], where, "uri");
        const uint64_t held = DataLength(uri->get<std::string>(), where, kBufferData);
        // The length must match exactly, since the views are later checked against `byteLength`.
        if (held != length) throw Error("{}.uri holds {} bytes, not the {} of its byteLength", where, held, length);
      } else if (i > 0) {
        throw Error("{} has no \"uri\", which only the first buffer can go without", where);
      } else if (length > binary_) {
        // The chunk may be longer than the buffer, as it is when padded: a buffer of 10 bytes fits
        // a chunk of 12.
        throw Error("{} is longer than the binary chunk; the file is cut short", where);
      }
      // One entry for each buffer, in order, so that a buffer's index finds its length.
      bufferLengths_.push_back(length);
    }
  }

  void CheckViews() {
    const json& views = Entries(document_, "", "bufferViews");
    for (size_t i = 0; i < views.size(); ++i) {
      const std::string where = Path("bufferViews", i);
      // Reference has checked the index against the number of buffers, and CheckBuffers has stored
      // a length for each.
      const uint64_t buffer = bufferLengths_[*Reference(views[i], where, "buffer", "buffers", true)];
      const uint64_t length = *Whole(views[i], where, "byteLength", 1, true);
      const uint64_t offset = Whole(views[i], where, "byteOffset", 0).value_or(0);
      // An explicit 0 is refused, so 0 can stand for an absent stride.
      const uint64_t stride = Whole(views[i], where, "byteStride", kStrideStep).value_or(0);
      if (stride > kMaxStride || stride % kStrideStep != 0) throw Error("{}.byteStride cannot be {}", where, stride);
      // The offset is tested first, so that the subtraction cannot wrap. In a buffer of 100 bytes,
      // a view at 40 can have 60.
      if (offset > buffer || length > buffer - offset) throw Error("{} leaves its buffer", where);
      views_.push_back({length, stride});
    }
  }

  /// Checks that `count` elements of `element` bytes, `stride` apart, lie inside the buffer view that `owner` names.
  void CheckViewed(const json& owner, const std::string& where, uint64_t count, uint64_t element,
                   uint64_t stride = 0) const {
    const View& view = views_[*Reference(owner, where, "bufferView", "bufferViews", true)];
    const uint64_t offset = Whole(owner, where, "byteOffset", 0).value_or(0);
    // The widest of the three wins, so elements never overlap. As an element has at least 1 byte,
    // the division below is never by 0.
    stride = std::max({stride, view.stride, element});
    // The last element needs only its own bytes, not a whole stride. A view of 40 bytes with
    // offset 4 and elements of 12 leaves (40 - 4 - 12) / 12 = 2 after the first, so 3 fit.
    // Dividing avoids a product that could overflow. `count` must be at least 1, which the callers
    // ensure.
    if (offset > view.length || element > view.length - offset ||
        count - 1 > (view.length - offset - element) / stride) {
      throw Error("{} leaves its buffer view", where);
    }
  }

  /// A sparse accessor names the elements that differ from its view, or from zeros, and their values.
  void CheckSparse(const json& sparse, const std::string& where, uint64_t count, uint64_t element) const {
    // At least 1, as CheckViewed requires.
    const uint64_t changed = *Whole(sparse, where, "count", 1, true);
    if (changed > count) throw Error("{}.count is {}, more than the accessor's {} elements", where, changed, count);
    const std::string indices = Path(where, "indices");
    const json& at = *Object(sparse, where, "indices", true);
    const uint64_t size = Enumerated(at, indices, "componentType", kIndexSizes);
    CheckViewed(at, indices, changed, size, size);
    const std::string values = Path(where, "values");
    // The values have the same element size as the accessor itself.
    CheckViewed(*Object(sparse, where, "values", true), values, changed, element, element);
  }

  void CheckAccessors() const {
    const json& accessors = Entries(document_, "", "accessors");
    for (size_t i = 0; i < accessors.size(); ++i) {
      const std::string where = Path("accessors", i);
      // Bytes per element: three components of type 5126 in a "VEC3" take 4 * 3 = 12.
      const uint64_t element = Enumerated(accessors[i], where, "componentType", kComponentSizes) *
                               Enumerated(accessors[i], where, "type", kComponentCounts);
      const uint64_t count = *Whole(accessors[i], where, "count", 1, true);
      // Without a view, the elements are zeros.
      if (accessors[i].contains("bufferView")) CheckViewed(accessors[i], where, count, element);
      // Checked with or without a view, since changed elements may also be laid over zeros.
      if (const json* sparse = Object(accessors[i], where, "sparse")) {
        CheckSparse(*sparse, Path(where, "sparse"), count, element);
      }
    }
  }

  void CheckImages() const {
    const json& images = Entries(document_, "", "images");
    for (size_t i = 0; i < images.size(); ++i) {
      const std::string where = Path("images", i);
      if (const json* uri = Find(images[i], where, "uri", false)) {
        // An image has exactly one source: its bytes lie either in a view or in the URI.
        if (images[i].contains("bufferView")) throw Error("{} has both a \"bufferView\" and a \"uri\"", where);
        Text(images[i], where, "uri");
        // The length is not needed; the call is there for the errors that it throws.
        DataLength(uri->get<std::string>(), where, kImageData);
        continue;
      }
      if (!images[i].contains("bufferView")) throw Error("{} has no \"bufferView\" and no \"uri\"", where);
      Reference(images[i], where, "bufferView", "bufferViews", true);
      // Bytes in a view do not tell their kind as a data: URI does, so the type must be given.
      Text(images[i], where, "mimeType", true);
    }
  }

  void CheckTextures() const {
    const json& textures = Entries(document_, "", "textures");
    for (size_t i = 0; i < textures.size(); ++i) {
      const std::string where = Path("textures", i);
      // Both references are optional, but an index that is given must exist.
      Reference(textures[i], where, "sampler", "samplers");
      Reference(textures[i], where, "source", "images");
    }
  }

  void CheckMaterials() const {
    // Shared by both levels of a material. Each key may be absent, but a texture that is named
    // must have an index.
    const auto textures = [&](const json& owner, const std::string& where, const auto& keys) {
      for (const char* key : keys) {
        if (const json* info = Object(owner, where, key)) Reference(*info, Path(where, key), "index", "textures", true);
      }
    };
    const json& materials = Entries(document_, "", "materials");
    for (size_t i = 0; i < materials.size(); ++i) {
      const std::string where = Path("materials", i);
      textures(materials[i], where, kMaterialTextures);
      if (const json* surface = Object(materials[i], where, "pbrMetallicRoughness")) {
        textures(*surface, Path(where, "pbrMetallicRoughness"), kSurfaceTextures);
      }
    }
  }

  /// Each value of an object of attributes names an accessor.
  void CheckAttributes(const json& attributes, const std::string& where) const {
    // Any attribute name passes; only the accessor's index is checked.
    for (const auto& [name, accessor] : attributes.items()) {
      Index(accessor, Path(where, name), "accessor", counts_.at("accessors"));
    }
  }

  void CheckMeshes() const {
    const json& meshes = Entries(document_, "", "meshes");
    for (size_t i = 0; i < meshes.size(); ++i) {
      const std::string where = Path(Path("meshes", i), "primitives");
      // Every mesh must have this list with at least one entry.
      const json& primitives = Entries(meshes[i], Path("meshes", i), "primitives", true);
      for (size_t j = 0; j < primitives.size(); ++j) {
        const std::string at = Path(where, j);
        CheckAttributes(*Object(primitives[j], at, "attributes", true), Path(at, "attributes"));
        Reference(primitives[j], at, "indices", "accessors");
        Reference(primitives[j], at, "material", "materials");
        const json& targets = Entries(primitives[j], at, "targets");
        // A morph target is itself an object of attributes, so the same check applies.
        for (size_t k = 0; k < targets.size(); ++k) CheckAttributes(targets[k], Path(Path(at, "targets"), k));
      }
    }
  }

  void CheckSkins() const {
    const json& skins = Entries(document_, "", "skins");
    for (size_t i = 0; i < skins.size(); ++i) {
      const std::string where = Path("skins", i);
      // A skin needs at least one joint, while the matrices and the skeleton root can be left out.
      References(skins[i], where, "joints", "nodes", true);
      Reference(skins[i], where, "inverseBindMatrices", "accessors");
      Reference(skins[i], where, "skeleton", "nodes");
    }
  }

  /// The model is built as a tree from each scene's roots down.
  void CheckNodes() {
    const json& nodes = Entries(document_, "", "nodes");
    // Sized before the loop because a node can name a child that comes later in the list.
    parents_.assign(nodes.size(), std::nullopt);
    for (size_t i = 0; i < nodes.size(); ++i) {
      const std::string where = Path("nodes", i);
      Reference(nodes[i], where, "camera", "cameras");
      Reference(nodes[i], where, "mesh", "meshes");
      Reference(nodes[i], where, "skin", "skins");
      for (const size_t child : References(nodes[i], where, "children", "nodes")) {
        // This also refuses a child that one parent lists twice, since the first mention has
        // already set its parent.
        if (parents_[child]) throw Error("the node {} has two parents", child);
        parents_[child] = i;
      }
    }
    // With one parent at most, a node that is its own ancestor lies on a loop that following the parents runs into.
    enum class Seen : uint8_t { No, OnThisWay, Before };
    // OnThisWay marks the nodes of the current walk, and Before those of earlier walks, which are
    // known to lead to a root.
    std::vector<Seen> seen(nodes.size(), Seen::No);
    for (size_t start = 0; start < nodes.size(); ++start) {
      std::optional<size_t> node = start;
      // Climbs until there is no parent or a marked node is met. If 0 and 1 are each other's
      // parents, the walk from 0 marks both and comes back to 0, still OnThisWay, so it throws.
      for (; node && seen[*node] == Seen::No; node = parents_[*node]) seen[*node] = Seen::OnThisWay;
      if (node && seen[*node] == Seen::OnThisWay) throw Error("the node {} is its own ancestor", *node);
      // Marks the same nodes again as Before, so that a later walk that meets them is not taken
      // for a loop. No node is climbed through twice in the first loop, which keeps the work in
      // proportion to the number of nodes.
      for (node = start; node && seen[*node] == Seen::OnThisWay; node = parents_[*node]) seen[*node] = Seen::Before;
    }
  }

  void CheckScenes() const {
    const json& scenes = Entries(document_, "", "scenes");
    for (size_t i = 0; i < scenes.size(); ++i) {
      const std::string where = Path("scenes", i);
      // Made anew for each scene, so two scenes may share a root but one scene cannot name it
      // twice.
      std::vector<bool> named(parents_.size());
      for (const size_t root : References(scenes[i], where, "nodes", "nodes")) {
        // Uses the parents from CheckNodes. A node below another one would otherwise be reached by
        // two ways.
        if (parents_[root]) throw Error("the node {} of {} has a parent", root, where);
        if (named[root]) throw Error("{} names the node {} twice", where, root);
        named[root] = true;
      }
    }
    // The default scene is optional.
    Reference(document_, "", "scene", "scenes");
  }

  void CheckAnimations() const {
    const json& animations = Entries(document_, "", "animations");
    for (size_t i = 0; i < animations.size(); ++i) {
      const std::string where = Path("animations", i);
      const json& samplers = Entries(animations[i], where, "samplers", true);
      for (size_t j = 0; j < samplers.size(); ++j) {
        const std::string at = Path(Path(where, "samplers"), j);
        Reference(samplers[j], at, "input", "accessors", true);
        Reference(samplers[j], at, "output", "accessors", true);
        // Only the type is checked here, so any text passes.
        Text(samplers[j], at, "interpolation");
      }
      const json& channels = Entries(animations[i], where, "channels", true);
      for (size_t j = 0; j < channels.size(); ++j) {
        const std::string at = Path(Path(where, "channels"), j);
        // This index counts within the animation's own samplers, not in the document's list of
        // that name, which belongs to textures. That is why Index is called directly with their
        // number.
        Index(*Find(channels[j], at, "sampler", true), Path(at, "sampler"), "sampler", samplers.size());
        const json& target = *Object(channels[j], at, "target", true);
        // A channel may go without a node, but its path is required.
        Reference(target, Path(at, "target"), "node", "nodes");
        Text(target, Path(at, "target"), "path", true);
      }
    }
  }

  const json& document_;
  const uint64_t binary_;
  const json none_ = json::array();
  // Number of entries by list name. The keys are views of the literals in `kLists`, so they stay
  // valid.
  std::map<std::string_view, size_t> counts_;
  std::vector<uint64_t> bufferLengths_;
  std::vector<View> views_;
  // The parent of each node, or nothing for a root; filled by CheckNodes.
  std::vector<std::optional<size_t>> parents_;
};

}  // namespace

// Throws on the first fault. `mostValues` is compared with the upper bound of CountValues, so a
// text with many empty lists can be refused a little below the limit.
size_t CheckGltfDocument(std::string_view bytes, size_t mostValues) {
  const Chunks chunks = ReadChunks(bytes);
  // Each value of the JSON becomes an object of the library's, which costs far more than the text.
  if (const size_t values = CountValues(chunks.json); values > mostValues) {
    throw Error("its JSON holds {} values, and a model can hold {} at most", values, mostValues);
  }
  // Parsed only after the count, so that a text with too many values costs no more than one pass
  // over its characters. `document` stays alive while DocumentCheck refers to it.
  const auto document = meta::ParseJson(chunks.json);
  DocumentCheck(*document, chunks.binary).Run();
  return chunks.known;
}

}  // namespace engine
