/*
 * Keeps one table from folded extension to importer, which Add fills and For reads. Adding an
 * extension again replaces its importer.
 */
#include "engine/assets/Importer.h"

#include <algorithm>
#include <map>

#include "engine/assets/ContentNames.h"

namespace engine {
namespace {

// A local static exists from the first call on, so registration does not depend on the order in
// which globals are initialised.
std::map<std::string, Importer>& Table() {
  static std::map<std::string, Importer> table;
  return table;
}

}  // namespace

bool Importer::MayGive(const meta::Type& type) const {
  return std::any_of(types.begin(), types.end(), [&](const meta::Type* given) { return given->IsA(type); });
}

void Importers::Add(std::initializer_list<std::string_view> extensions, const Importer& importer) {
  for (const std::string_view extension : extensions) Table()[std::string(extension)] = importer;
}

const Importer& Importers::For(std::string_view fileName) {
  const auto found = Table().find(FoldedExtension(fileName));
  // The entry "" serves unknown extensions. Without a registration, the lookup creates one that
  // gives no types.
  return found != Table().end() ? found->second : Table()[""];
}

std::function<BuildAssets(AssetFile)> Importers::ParsingFirst(BuildFromJson build) {
  return [build = std::move(build)](AssetFile file) -> BuildAssets {
    // The capture parses when the file is prepared, so bad JSON throws there. Only the body, which
    // needs the resolver, waits for the build.
    return [build, name = std::move(file.name), json = meta::ParseJson(file.bytes)](meta::Resolver& resolver) {
      return build(name, meta::Source(*json, resolver));
    };
  };
}

}  // namespace engine
