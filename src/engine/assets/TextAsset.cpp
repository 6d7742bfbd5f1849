/*
 * Gives a file's bytes to scripts, raw or as text; the text is a view into the asset's own bytes.
 */
#include "engine/assets/TextAsset.h"

#include "engine/base/Utf8.h"
#include "engine/meta/Class.h"

namespace engine {

std::string_view TextAsset::text() const { return WithoutByteOrderMark(bytes_); }

void TextAsset::Describe(meta::Class<TextAsset, Asset>& c) {
  c.Publish("Engine");
  c.Property<&TextAsset::bytes>("bytes");
  c.Property<&TextAsset::text>("text");
}

}  // namespace engine
