#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace engine {

enum class TextureFormat {
  Rgba,   ///< Four bytes a pixel.
  Alpha,  ///< One byte a pixel, sampled as white with that alpha.
};
enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

/// A picture that shaders sample. Pixel (0, 0) and coordinate (0, 0) are its bottom left; rows run bottom up.
class Texture : public Asset {
 public:
  static constexpr int kMaxSize = Bitmap::kMaxSize;

  Texture(int width, int height, TextureFormat format);

  /// A transparent texture. Throws for a side outside 1 to `kMaxSize`.
  static AssetRef<Texture> New(int width, int height, TextureFormat format = TextureFormat::Rgba);
  static AssetRef<Texture> Of(std::string_view name, const Bitmap& bitmap);
  /// The picture of a PNG or JPEG file. Throws, with `name`, when it is neither.
  static AssetRef<Texture> Decode(std::string_view name, std::string_view file);
  /// The shared texture of one white pixel.
  static Texture& White();

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  TextureFormat format() const { return format_; }

  FilterMode filterMode = FilterMode::Bilinear;
  /// Counts where a material samples it. Sprites, the UI, lightmaps and copies always clamp.
  TextureWrap wrapMode = TextureWrap::Repeat;

  /// Gives it another size and format, and makes it transparent.
  void Reset(int width, int height, TextureFormat format);

  /// Replaces a rectangle by tightly packed pixels in the texture's format. It shows from the next drawing on.
  void SetPixels(int x, int y, int width, int height, std::span<const uint8_t> pixels);
  /// The pixels of a rectangle, as `SetPixels` takes them. Both throw for a rectangle that leaves the texture.
  virtual std::vector<uint8_t> GetPixels(int x, int y, int width, int height);
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y);
  /// A new texture that holds a rectangle of this one.
  AssetRef<Texture> Crop(int x, int y, int width, int height);

  /// Binds it to a texture unit, uploading what changed. For the drawing code.
  void Bind(int unit, TextureWrap wrap);

  static void Describe(meta::Class<Texture, Asset>& c);

 protected:
  /// A texture whose pixels exist on the device only, and cannot be set.
  Texture(int width, int height);

  void CheckRectangle(int x, int y, int width, int height) const;
  unsigned deviceName() { return handle_.Get(); }

 private:
  struct Sampling {
    FilterMode filter;
    TextureWrap wrap;
    bool operator==(const Sampling&) const = default;
  };

  size_t bytesPerPixel() const { return format_ == TextureFormat::Rgba ? 4 : 1; }
  size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * width_ + x) * bytesPerPixel(); }
  static void CheckSize(int width, int height);
  void CheckWritable() const;
  void Allocate();
  void Apply(Sampling sampling);

  int width_ = 1;
  int height_ = 1;
  TextureFormat format_ = TextureFormat::Rgba;
  bool onDeviceOnly_ = false;
  std::vector<uint8_t> pixels_;

  gl::Handle handle_{gl::Handle::Kind::Texture};
  Sampling sampling_{};
  int firstChangedRow_ = 0;
  int endChangedRow_ = 0;
};

}  // namespace engine
