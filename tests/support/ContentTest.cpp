/*
 * Makes asset bundles for a test, through the packer or straight from a list of files, and opens
 * them. Packed content has to be packed before it is opened, while an unchecked bundle is written
 * and opened in one call.
 */
#include "support/ContentTest.h"

#include "engine/platform/Application.h"
#include "pack/Pack.h"

namespace support {

using engine::Application;
using engine::AssetBundle;

void ContentTest::Pack(const SourceFiles& files, int resourceVersion) {
  for (const auto& [path, bytes] : files) folder().Write("source/" + path, bytes);
  pack::Pack(folder() / "source", Application::dataPath(), resourceVersion);
}

std::string ContentTest::Packed(std::string_view file) {
  return fmt::format("{}/{}", Application::streamingAssetsPath(), file);
}

AssetBundle& ContentTest::OpenBundle(std::string_view name) { return *AssetBundle::Open(Packed(name) + ".bundle"); }

AssetBundle& ContentTest::OpenUnchecked(std::string_view name, const SourceFiles& files) {
  // "ui/shop" becomes "unchecked/ui/shop.bundle", outside the "source" folder, so a later pack
  // does not take it in.
  const std::string file = fmt::format("{}.bundle", name);
  return *AssetBundle::Open(folder().Write("unchecked/" + file, engine::ZipArchive::Build(files, file)));
}

}  // namespace support
