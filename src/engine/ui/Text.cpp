/*
 * Turns a string and its settings into placed characters, and those into quads that sample the
 * shared glyph atlas. Setters go through Reflow, which ignores an equal value and otherwise calls
 * Invalidate to drop the cached layout and measures. The work is then done lazily: layout()
 * rebuilds when it is next read, and OnPopulateMesh reads it while filling the mesh. Preferred
 * sizes come from a separate layout, so asking for them leaves the shown one alone.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/base/Service.h"
#include "engine/meta/Class.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kLargestLineSpacing = 100;

/// Measuring must not disturb the layout that a text shows.
struct MeasuringLayout : TextLayout {};

// A colour from markup replaces the base colour but is still faded by its alpha: a tag with alpha
// 0.5 on a base of 0.5 gives 0.25.
Color32 ColorOf(const TextStyle& style, Color base) {
  if (!style.color) return Color32(base);
  const auto tagged = Color(*style.color);
  return Color32(tagged.WithAlpha(tagged.a * base.a));
}

}  // namespace

void Text::setText(std::string_view text) { Reflow(text_, text); }

void Text::setFont(Font* font) { Reflow(font_, font); }

// The clamp comes before the comparison in Reflow, so setting 0 on a text of size 1 counts as no
// change.
void Text::setFontSize(int size) { Reflow(fontSize_, Clamp(size, 1, static_cast<int>(kLargestFontSize))); }

void Text::setLineSpacing(float spacing) { Reflow(lineSpacing_, Clamp(spacing, 0, kLargestLineSpacing)); }

const TextLayout& Text::layout() {
  const Rect area = rectTransform().rect();
  // An empty optional differs from every area, so this one test covers both a changed setting and
  // a resized rectangle.
  if (layoutArea_ != area) {
    layoutArea_ = area;
    layoutFace_ = face();
    Build(layout_, text_, Settings());
  }
  return layout_;
}

TextLayout Text::LayOut(std::string_view text) const {
  TextLayout other;
  Build(other, text, Settings());
  return other;
}

float Text::preferredWidth() {
  if (!preferredWidth_) preferredWidth_ = Measure(false).x;
  return *preferredWidth_;
}

float Text::preferredHeight() {
  const float width = rectTransform().rect().width;
  // Wrapping makes the height depend on the width, so a height measured at 200 is taken again once
  // the rectangle is 100 wide, even if no setter ran.
  if (!preferredHeight_ || preferredHeight_->width != width) preferredHeight_ = {Measure(wrap_).y, width};
  return preferredHeight_->value;
}

Texture* Text::mainTexture() const { return Service<GlyphAtlas>().texture(); }

void Text::OnPopulateMesh(VertexBuffer& mesh) {
  GlyphAtlas& atlas = Service<GlyphAtlas>();
  const float scale = pixelScale();
  for (const TextLayout::Character& character : layout().characters()) {
    const TextStyle& style = character.source.style;
    // Snaps the pen to whole pixels and goes back to local units: at scale 2, 10.3 becomes 20.6,
    // then 21, then 10.5.
    const Vector2 pen = Vector2(std::round(character.pen.x * scale), std::round(character.pen.y * scale)) / scale;
    Rect box(pen, {});
    Rect uv;
    if (character.source.kind == StyledCharacter::Kind::Cell) {
      box = {pen, {character.advance, style.size}};
    } else if (character.glyph.face) {
      // The glyph is fetched at its size in pixels, 28 for size 14 at scale 2, and its box is
      // divided by the scale to fit the rectangle's units.
      const auto entry = atlas.Get(character.glyph, RoundToInt(style.size * scale), style.bold);
      box = {pen + entry.box.min() / scale, entry.box.size() / scale};
      uv = entry.uv;
    }
    // A character with neither a cell nor a glyph still adds its empty quad, which keeps quads and
    // visible characters in step.
    mesh.AddQuad(box, uv, ColorOf(style, color()));
  }
}

void Text::Invalidate() {
  layoutArea_.reset();
  preferredWidth_.reset();
  preferredHeight_.reset();
  SetVerticesDirty();
  SetLayoutDirty();
}

std::shared_ptr<const FontFace> Text::face() const { return font_ ? font_->face() : FontFace::Default(); }

TextSettings Text::Settings() const {
  // The enumerators run row by row, three to a row: MiddleRight is 5, so the quotient 1 and
  // remainder 2 give (1, 0.5).
  const std::div_t place = std::div(static_cast<int>(alignment_), 3);
  return {.style = {.size = static_cast<float>(fontSize_), .bold = bold_},
          .area = rectTransform().rect(),
          .alignment = Vector2(static_cast<float>(place.rem), static_cast<float>(place.quot)) / 2,
          .lineSpacing = lineSpacing_,
          .richText = richText_,
          .wrap = wrap_,
          .truncate = truncate_};
}

void Text::Build(TextLayout& layout, std::string_view text, const TextSettings& settings) const {
  if (const auto outlines = face()) {
    layout.Build(text, *outlines, settings);
  } else {
    layout = {};
  }
}

Vector2 Text::Measure(bool wrap) const {
  TextSettings settings = Settings();
  settings.wrap = wrap;
  // Lines below the rectangle have to count towards the preferred height.
  settings.truncate = false;
  TextLayout& measuring = Service<MeasuringLayout>();
  Build(measuring, text_, settings);
  // The size is returned by value, because the next text to measure reuses the same layout.
  return measuring.size();
}

void Text::Describe(meta::Class<Text, Graphic>& c) {
  using enum TextAnchor;
  meta::Enum<UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
             LowerRight>()
      .Publish("Engine");
  c.Publish("Engine");
  c.Property<&Text::font, &Text::setFont>("font", Saved | Script);
  c.Property<&Text::fontSize, &Text::setFontSize>("fontSize", Saved | Script);
  c.Property<&Text::text, &Text::setText>("text", Saved | Script);
  c.Property<&Text::bold, &Text::setBold>("bold", Saved | Script);
  c.Property<&Text::alignment, &Text::setAlignment>("alignment", Saved | Script);
  c.Property<&Text::lineSpacing, &Text::setLineSpacing>("lineSpacing", Saved | Script);
  c.Property<&Text::richText, &Text::setRichText>("richText", Saved | Script);
  c.Property<&Text::wrap, &Text::setWrap>("wrap", Saved | Script);
  c.Property<&Text::truncate, &Text::setTruncate>("truncate", Saved | Script);
  // These are derived from the text and its rectangle, so they have no setter and are not saved.
  c.Property<&Text::lineCount>("lineCount");
  c.Property<&Text::visibleCount>("visibleCount");
  c.Property<&Text::preferredWidth>("preferredWidth");
  c.Property<&Text::preferredHeight>("preferredHeight");
}

}  // namespace engine
