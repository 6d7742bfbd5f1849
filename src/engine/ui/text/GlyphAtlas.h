#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFace.h"

namespace engine {

/// The one texture that holds the glyphs of all fonts and sizes. Its size is fixed.
///
/// When it has run full it starts over, and every text asks for its glyphs again. When even the glyphs of one frame do
/// not fit, the largest are drawn coarser until they do, and a few seconds later the full sizes are tried again.
class GlyphAtlas {
 public:
  static constexpr int kSide = 2048;

  struct Entry {
    Rect box;  ///< From the pen, in pixels of the size asked for. Empty for a glyph without ink or without room.
    Rect uv;
  };

  GlyphAtlas();

  Entry Get(const FontFace::Glyph& glyph, int pixelSize, bool bold);
  /// Its texel (0, 0) is always transparent.
  Texture* texture() const { return texture_.get(); }

  /// Call it every frame. It starts over if a glyph has found no room since the last call, and tells whether it did:
  /// every entry is then void. `attempt` counts the starts that this frame has already needed; after a few it gives up.
  bool MakeRoom(int attempt);
  /// Counts the starts.
  uint32_t generation() const { return generation_; }

 private:
  static constexpr int kFinestSize = 256;

  struct Shelf {
    int y;
    int height;
    int used;
  };

  Entry Add(const GlyphBitmap& bitmap);
  Shelf* FindShelf(int width, int height);

  AssetRef<Texture> texture_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<Shelf> shelves_;
  int largestSize_ = kFinestSize;
  bool overflowed_ = false;
  int framesUntilRetry_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
