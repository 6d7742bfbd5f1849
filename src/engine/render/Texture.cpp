/*
 * Keeps a picture's pixels in memory and brings them to the device when the texture is bound.
 * Writing goes through SetPixels, which copies the bytes and widens a range of changed rows. Bind
 * then either allocates the device's texture with all its pixels or uploads just that range.
 * Textures that exist on the device only hold no pixels here, and refuse Reset and SetPixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/meta/Class.h"

namespace engine {
namespace {

struct WhiteTexture {
  AssetRef<Texture> texture;
};

GLenum DeviceFormat(TextureFormat format) { return format == TextureFormat::Rgba ? GL_RGBA : GL_RED; }

}  // namespace

Texture::Texture(int width, int height, TextureFormat format) { Reset(width, height, format); }

// Leaves `pixels_` empty and the format at Rgba. GetPixels is virtual, so a derived class can
// supply the pixels from elsewhere.
Texture::Texture(int width, int height)
    : wrapMode(TextureWrap::Clamp), width_(width), height_(height), onDeviceOnly_(true) {
  CheckSize(width, height);
}

AssetRef<Texture> Texture::New(int width, int height, TextureFormat format) {
  return Make<Texture>(width, height, format);
}

AssetRef<Texture> Texture::Of(std::string_view name, const Bitmap& bitmap) {
  AssetRef<Texture> texture = New(bitmap.width, bitmap.height);
  texture->name = name;
  texture->SetPixels(0, 0, bitmap.width, bitmap.height, bitmap.pixels);
  return texture;
}

AssetRef<Texture> Texture::Decode(std::string_view name, std::string_view file) {
  try {
    return Of(name, Bitmap::Decode(file));
  } catch (const Error& error) {
    // Throws again to put the texture's name before the decoder's message.
    throw Error("Texture {}: {}", name, error.what());
  }
}

Texture& Texture::White() {
  // A reference to the shared slot, so that the texture made below is kept for later calls.
  AssetRef<Texture>& white = Service<WhiteTexture>().texture;
  if (!white) {
    white = New(1, 1);
    white->SetPixel(0, 0, Color::white());
  }
  return *white;
}

void Texture::Reset(int width, int height, TextureFormat format) {
  CheckWritable();
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  format_ = format;
  // Offset reads the width and format, which must therefore be set before this. The offset of the
  // row past the last is the whole size: 4 by 2 Rgba pixels take 32 bytes. Zeros are transparent
  // in both formats.
  pixels_.assign(Offset(0, height), 0);
  // Makes the next Bind allocate anew and upload everything, so no changed rows need noting here.
  handle_.Reset();
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  CheckWritable();
  // Must precede the size computation, where a negative side would turn into a huge size_t.
  CheckRectangle(x, y, width, height);
  const size_t rowSize = width * bytesPerPixel();
  if (pixels.size() != rowSize * height) {
    throw Error("Texture {}: {} bytes do not fill {} by {} pixels", name, pixels.size(), width, height);
  }
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.data() + row * rowSize, rowSize, pixels_.data() + Offset(x, y + row));
  }
  // When the range is empty its start means nothing and is replaced. Otherwise the two are joined
  // into one: rows 5 to 6 and then row 1 give first 1 and end 7, which uploads the rows between
  // them as well.
  firstChangedRow_ = firstChangedRow_ < endChangedRow_ ? std::min(firstChangedRow_, y) : y;
  endChangedRow_ = std::max(endChangedRow_, y + height);
}

std::vector<uint8_t> Texture::GetPixels(int x, int y, int width, int height) {
  CheckRectangle(x, y, width, height);
  const size_t rowSize = width * bytesPerPixel();
  std::vector<uint8_t> pixels(rowSize * height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels_.data() + Offset(x, y + row), rowSize, pixels.data() + row * rowSize);
  }
  return pixels;
}

void Texture::SetPixel(int x, int y, Color color) {
  const auto bytes = std::bit_cast<std::array<uint8_t, sizeof(Color32)>>(Color32(color));
  // The last four bytes are the whole colour, for Rgba. The last one is its alpha, which is all
  // that the Alpha format stores.
  SetPixels(x, y, 1, 1, std::span(bytes).last(bytesPerPixel()));
}

Color Texture::GetPixel(int x, int y) {
  // Goes through the virtual GetPixels, as Crop does, so an override serves them too.
  const std::vector<uint8_t> bytes = GetPixels(x, y, 1, 1);
  if (format_ == TextureFormat::Alpha) return Color(Color32(255, 255, 255, bytes[0]));
  return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

AssetRef<Texture> Texture::Crop(int x, int y, int width, int height) {
  const std::vector<uint8_t> pixels = GetPixels(x, y, width, height);
  AssetRef<Texture> part = New(width, height, format_);
  part->SetPixels(0, 0, width, height, pixels);
  return part;
}

void Texture::CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSize) {
    throw Error("A texture cannot be {} by {} pixels: each side is 1 to {}", width, height, kMaxSize);
  }
}

void Texture::CheckRectangle(int x, int y, int width, int height) const {
  // Subtracts instead of adding x and width, since that sum could overflow. The first test has
  // already ruled out a negative x and y. An empty rectangle passes.
  if (std::min({x, y, width, height}) < 0 || width > width_ - x || height > height_ - y) {
    throw Error("Texture {}: {} by {} pixels at ({}, {}) leave it", name, width, height, x, y);
  }
}

void Texture::CheckWritable() const {
  if (onDeviceOnly_) throw Error("Texture {}: a render texture can only be drawn into", name);
}

// The caller decides the wrap; `wrapMode` is not read here. Changes GL's active unit and leaves
// the texture bound to it. Needs a current GL context.
void Texture::Bind(int unit, TextureWrap wrap) {
  // Asked before Get is called on the handle, as the answer chooses between a full allocation and
  // an update.
  const bool isNew = !handle_.exists();
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, handle_.Get());

  if (isNew) {
    Allocate();
  } else if (firstChangedRow_ < endChangedRow_) {
    // Whole rows are sent, so the pixels in memory can be passed as they lie, without a copy.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow_, width_, endChangedRow_ - firstChangedRow_,
                    DeviceFormat(format_), GL_UNSIGNED_BYTE, pixels_.data() + Offset(0, firstChangedRow_));
  }
  firstChangedRow_ = endChangedRow_ = 0;
  // GL keeps these settings with the texture, so they are sent only when they differ. A new
  // texture needs them even if they equal `sampling_`, because it starts with GL's own defaults,
  // whose minifying filter expects mipmaps.
  if (const Sampling sampling{filterMode, wrap}; isNew || sampling != sampling_) Apply(sampling);
}

void Texture::Allocate() {
  // Null data reserves the storage and leaves its contents undefined until something is drawn into
  // it.
  glTexImage2D(GL_TEXTURE_2D, 0, format_ == TextureFormat::Rgba ? GL_RGBA8 : GL_R8, width_, height_, 0,
               DeviceFormat(format_), GL_UNSIGNED_BYTE, onDeviceOnly_ ? nullptr : pixels_.data());
  if (format_ == TextureFormat::Rgba) return;
  // The single channel arrives as red. Shaders are made to read 1 for red, green and blue and the
  // stored value for alpha, so a byte of 128 is white at about half opacity.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Works on the texture that is bound at the time, so Bind must come first. Neither filter uses
// mipmaps.
void Texture::Apply(Sampling sampling) {
  sampling_ = sampling;
  const GLint filter = sampling.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Describe(meta::Class<Texture, Asset>& c) {
  meta::Enum<FilterMode::Point, FilterMode::Bilinear>().Publish("Engine");
  meta::Enum<TextureWrap::Repeat, TextureWrap::Clamp>().Publish("Engine");
  c.Publish("Engine");
  c.Static("New", [](int width, int height) { return New(width, height); });
  c.Property<&Texture::width>("width");
  c.Property<&Texture::height>("height");
  c.Field<&Texture::filterMode>("filterMode", Script);
  c.Field<&Texture::wrapMode>("wrapMode", Script);
  c.Method<&Texture::GetPixel>("GetPixel");
  c.Method<&Texture::SetPixel>("SetPixel");
}

}  // namespace engine
