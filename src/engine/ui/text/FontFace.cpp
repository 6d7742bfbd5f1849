#include "engine/ui/text/FontFace.h"

#include <algorithm>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSubpixels = 64;
/// In font sizes. A corrupt outline may claim any extent.
constexpr int kLargestGlyph = 4;

struct FaceIds {
  uint32_t last = 0;
};

struct DefaultFace {
  DefaultFace() {
    if (auto bytes = files::Read(kDefaultFontPath)) {
      face = std::make_shared<FontFace>(std::move(*bytes), kDefaultFontPath);
    } else {
      Log::Error("The default font {} is missing: texts without a font of their own stay empty", kDefaultFontPath);
    }
  }

  std::shared_ptr<const FontFace> face;
};

bool IsOversized(const FT_Outline& outline, int pixelSize) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  return std::max(box.xMax - box.xMin, box.yMax - box.yMin) > FT_Pos{kLargestGlyph} * pixelSize * kSubpixels;
}

}  // namespace

struct FontFace::Library {
  ~Library() { FT_Done_FreeType(handle); }

  FT_Library handle = nullptr;
  FT_Face face = nullptr;  ///< Goes with `handle`.
};

FontFace::FontFace(std::string bytes, std::string_view name, std::shared_ptr<const FontFace> fallback)
    : bytes_(std::move(bytes)),
      library_(std::make_unique<Library>()),
      fallback_(std::move(fallback)),
      id_(++Service<FaceIds>().last) {
  FT_Face& face = library_->face;
  if (FT_Init_FreeType(&library_->handle) ||
      FT_New_Memory_Face(library_->handle, reinterpret_cast<const FT_Byte*>(bytes_.data()),
                         static_cast<FT_Long>(bytes_.size()), 0, &face) ||
      !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    throw Error("{} is not a scalable font", name);
  }
  ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
  descent_ = static_cast<float>(std::abs(face->descender)) / face->units_per_EM;
}

FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::Default() { return Service<DefaultFace>().face; }

FontFace::Glyph FontFace::Find(char32_t character) const {
  const FT_Face face = library_->face;
  const uint32_t index = FT_Get_Char_Index(face, character);
  if (index == 0 && fallback_) return fallback_->Find(character);

  const auto [known, isNew] = advances_.try_emplace(index, 0.0f);
  FT_Fixed advance = 0;
  if (isNew && !FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance)) {
    known->second = static_cast<float>(advance) / face->units_per_EM;
  }
  return {this, index, known->second};
}

GlyphBitmap FontFace::Draw(uint32_t index, int pixelSize, bool bold) const {
  const FT_Face face = library_->face;
  // Light hinting snaps heights only, so that glyphs keep the widths they were laid out with.
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  const FT_GlyphSlot slot = face->glyph;
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || IsOversized(slot->outline, pixelSize)) return {};
  if (bold) {
    const FT_Pos gain = std::lround(kBoldGain * static_cast<float>(pixelSize * kSubpixels));
    FT_Outline_EmboldenXY(&slot->outline, gain, gain / 2);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  const FT_Bitmap& drawn = slot->bitmap;
  const auto height = static_cast<int>(drawn.rows);
  GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, static_cast<int>(drawn.width), height};
  if (bitmap.width == 0 || bitmap.height == 0) return {};
  bitmap.coverage.reserve(size_t{drawn.width} * drawn.rows);
  for (ptrdiff_t row = height - 1; row >= 0; --row) {
    const uint8_t* start = drawn.buffer + row * drawn.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + drawn.width);
  }
  return bitmap;
}

}  // namespace engine
