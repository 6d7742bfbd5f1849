#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// A glyph drawn at one size, in pixels.
struct GlyphBitmap {
  int left = 0;    ///< From the pen to the left edge.
  int bottom = 0;  ///< From the baseline up to the bottom edge.
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  ///< Rows from the bottom.
};

/// The outlines of one font file. Its measures are fractions of the font size.
class FontFace {
 public:
  struct Glyph {
    const FontFace* face;  ///< This face, or its fallback.
    uint32_t index;
    float advance;
  };

  /// How much wider a bold glyph is.
  static constexpr float kBoldGain = 1.0f / 24;

  /// Throws an error that gives `name` when `bytes` hold no scalable font.
  /// Characters that it lacks are taken from `fallback`.
  FontFace(std::string bytes, std::string_view name, std::shared_ptr<const FontFace> fallback = nullptr);
  ~FontFace();

  /// The font of the system, with Chinese and Latin letters; null, after one error entry, when it is not installed.
  static std::shared_ptr<const FontFace> Default();

  /// Never given to another face.
  uint32_t id() const { return id_; }
  float ascent() const { return ascent_; }
  /// Positive.
  float descent() const { return descent_; }

  Glyph Find(char32_t character) const;

  /// Empty for a glyph without ink or with a broken outline.
  GlyphBitmap Draw(uint32_t index, int pixelSize, bool bold) const;

 private:
  struct Library;

  std::string bytes_;
  std::unique_ptr<Library> library_;
  std::shared_ptr<const FontFace> fallback_;
  uint32_t id_;
  float ascent_;
  float descent_;
  mutable std::unordered_map<uint32_t, float> advances_;
};

}  // namespace engine
