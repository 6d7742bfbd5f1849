/*
 * Loads shader properties, saved by name, into tables keyed by property id.
 */
#include "engine/render/PropertyValues.h"

#include "engine/meta/Class.h"

namespace engine {

void SavedProperties::Describe(meta::Class<SavedProperties>& c) {
  c.Field<&SavedProperties::floats>("floats", Saved);
  c.Field<&SavedProperties::vectors>("vectors", Saved);
  c.Field<&SavedProperties::textures>("textures", Saved);
}

void PropertyValues::Set(const SavedProperties& saved) {
  // A float of 0.5 is stored as (0.5, 0, 0, 0); a saved vector of the same name comes after it and
  // replaces it.
  for (const auto& [name, value] : saved.floats) vectors.Set(name, {value, 0, 0, 0});
  for (const auto& [name, value] : saved.vectors) vectors.Set(name, value);
  for (const auto& [name, texture] : saved.textures) textures.Set(name, texture);
}

}  // namespace engine
