#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Shows a text, with the markup of `ReadMarkup`.
///
/// Its mesh has one quad for each visible UTF-16 unit, in text order; those of markup and spaces have no area.
class Text : public Graphic, public LayoutSource {
 public:
  const std::string& text() const { return text_; }
  virtual void setText(std::string_view text);

  /// Null for the default font.
  Font* font() const { return font_.get(); }
  void setFont(Font* font);
  int fontSize() const { return fontSize_; }
  /// Clamped to 1..`kLargestFontSize`.
  void setFontSize(int size);
  bool bold() const { return bold_; }
  void setBold(bool on) { Reflow(bold_, on); }
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor alignment) { Reflow(alignment_, alignment); }
  /// In heights of a line.
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);
  /// Whether markup is read; otherwise it shows as written.
  bool richText() const { return richText_; }
  void setRichText(bool on) { Reflow(richText_, on); }
  /// Whether lines break at the rectangle's edge; otherwise they run over it.
  bool wrap() const { return wrap_; }
  void setWrap(bool on) { Reflow(wrap_, on); }
  /// Whether the lines below the rectangle are left out; otherwise they run over its edge. The first line always shows.
  bool truncate() const { return truncate_; }
  void setTruncate(bool on) { Reflow(truncate_, on); }

  /// Where its characters are in its rectangle; always up to date.
  const TextLayout& layout();
  /// How another text would lie in its rectangle.
  TextLayout LayOut(std::string_view text) const;
  int lineCount() { return static_cast<int>(layout().lines().size()); }
  /// In UTF-16 units, markup included.
  int visibleCount() { return layout().visibleCount(); }
  /// The width without wrapping.
  float preferredWidth();
  /// The height of all lines at the rectangle's width.
  float preferredHeight();

  Texture* mainTexture() const override;
  float PreferredSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }

  static void Describe(meta::Class<Text, Graphic>& c);

 protected:
  void OnPopulateMesh(VertexBuffer& mesh) override;
  bool drawsGlyphs() const override { return true; }

 private:
  /// A measure of the text, and the rectangle's width that it was taken at.
  struct Measured {
    float value;
    float width;
  };

  template <class Field, class Value>
  void Reflow(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void Invalidate();
  std::shared_ptr<const FontFace> face() const;
  TextSettings Settings() const;
  void Build(TextLayout& layout, std::string_view text, const TextSettings& settings) const;
  Vector2 Measure(bool wrap) const;

  std::string text_;
  AssetRef<Font> font_;
  int fontSize_ = 14;
  bool bold_ = false;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  bool richText_ = true;
  bool wrap_ = true;
  bool truncate_ = true;

  TextLayout layout_;
  std::shared_ptr<const FontFace> layoutFace_;  ///< Outlives an unloaded font for as long as `layout_` points into it.
  std::optional<Rect> layoutArea_;              ///< None while `layout_` is stale.
  std::optional<float> preferredWidth_;
  std::optional<Measured> preferredHeight_;
};

}  // namespace engine
