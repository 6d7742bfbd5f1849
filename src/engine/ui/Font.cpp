/*
 * Loads a font file into a shared face backed by the default one, and names the asset.
 */
#include "engine/ui/Font.h"

#include "engine/meta/Class.h"

namespace engine {

Font::Font(std::string_view fontName, std::string file)
    : face_(std::make_shared<FontFace>(std::move(file), fontName, FontFace::Default())) {
  name = fontName;
}

void Font::Describe(meta::Class<Font, Asset>& c) { c.Publish("Engine"); }

}  // namespace engine
