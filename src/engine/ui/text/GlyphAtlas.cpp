/*
 * Draws glyphs into one alpha texture and hands out where each one lies. Get looks a glyph up by
 * face, index, size and weight, and on a miss has Add place it on a shelf, a strip of the texture
 * that fills from left to right. When no shelf has room, overflowed_ stops further drawing until
 * MakeRoom empties texture, entries and shelves together.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCoarsestSize = 8;
constexpr int kCoarseFrames = 300;
/// Each quad reaches this far beyond the ink, so that its edges stay smooth when it is scaled or turned.
constexpr int kMargin = 1;
/// Glyphs of nearly one height share a shelf.
constexpr int kShelfStep = 4;

// Packs the four into one number. The size is at most 256 here, so size and weight stay below bit
// 16: index 5 at size 20 in bold has the low half 5 << 16 | 41.
uint64_t KeyOf(const FontFace::Glyph& glyph, int pixelSize, bool bold) {
  return uint64_t{glyph.face->id()} << 32 | uint64_t{glyph.index & 0xFFFF} << 16 | uint64_t(pixelSize) << 1 | bold;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(Texture::New(kSide, kSide, TextureFormat::Alpha)) {}

GlyphAtlas::Entry GlyphAtlas::Get(const FontFace::Glyph& glyph, int pixelSize, bool bold) {
  const int drawnSize = std::clamp(pixelSize, 1, largestSize_);
  const uint64_t key = KeyOf(glyph, drawnSize, bold);
  auto known = entries_.find(key);
  if (known == entries_.end()) {
    if (overflowed_) return {};
    const Entry added = Add(glyph.face->Draw(glyph.index, drawnSize, bold));
    // An entry is not stored after an overflow, so the glyph is drawn afresh once there is room.
    if (overflowed_) return {};
    known = entries_.emplace(key, added).first;
  }
  const Entry& entry = known->second;
  // A glyph wanted at 200 while largestSize_ is 128 is drawn at 128 and its box stretched by
  // 1.5625; uv stays as it is.
  const float stretch = static_cast<float>(pixelSize) / static_cast<float>(drawnSize);
  return {{entry.box.min() * stretch, entry.box.size() * stretch}, entry.uv};
}

bool GlyphAtlas::MakeRoom(int attempt) {
  const bool retry = framesUntilRetry_ > 0 && --framesUntilRetry_ == 0;
  // The exchange stands first so that the flag is cleared even when the start is refused. Attempt
  // 5 still gives 256 >> 5 = 8; attempt 6 would give 4 and is refused.
  if ((!std::exchange(overflowed_, false) && !retry) || kFinestSize >> attempt < kCoarsestSize) return false;
  framesUntilRetry_ = attempt > 0 ? kCoarseFrames : 0;
  largestSize_ = kFinestSize >> attempt;
  if (texture_) texture_->Reset(kSide, kSide, TextureFormat::Alpha);
  entries_.clear();
  shelves_.clear();
  ++generation_;
  return true;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  if (bitmap.coverage.empty() || !texture_) return {};
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  Shelf* shelf = FindShelf(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
  if (!shelf) {
    overflowed_ = true;
    return {};
  }
  const int x = std::exchange(shelf->used, shelf->used + width);
  texture_->SetPixels(x + kMargin, shelf->y + kMargin, bitmap.width, bitmap.height, bitmap.coverage);

  const auto point = [](int px, int py) { return Vector2(static_cast<float>(px), static_cast<float>(py)); };
  return {{point(bitmap.left - kMargin, bitmap.bottom - kMargin), point(width, height)},
          {point(x, shelf->y) / kSide, point(width, height) / kSide}};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + height > kSide || width > kSide) return nullptr;
  return &shelves_.emplace_back(Shelf{y, height, 0});
}

}  // namespace engine
