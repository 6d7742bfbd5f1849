/*
 * Implements the naming rules: folding, splitting off extensions, and parsing references. Parse
 * and FoldedExtension build on FoldedName, so bundles and extensions compare without regard to
 * ASCII case, while an asset's own name keeps its case.
 */
#include "engine/assets/ContentNames.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"

namespace engine {

// Bytes outside A to Z stay as they are, whatever the locale, so UTF-8 text survives.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& letter : folded) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return folded;
}

std::string FoldedExtension(std::string_view fileName) {
  return FoldedName(fileName.substr(WithoutExtension(fileName).size()));
}

std::string_view WithoutExtension(std::string_view fileName) {
  // Searching for the slash as well keeps a dot in a folder name from counting: "ui.v2/hero" comes
  // back whole.
  const size_t last = fileName.find_last_of("./");
  return last != std::string_view::npos && fileName[last] == '.' ? fileName.substr(0, last) : fileName;
}

bool IsJsonAsset(std::string_view fileName) {
  constexpr std::array kExtensions = {".prefab", ".scene", ".mat", ".sprite"};
  return std::find(kExtensions.begin(), kExtensions.end(), FoldedExtension(fileName)) != kExtensions.end();
}

// Splits at the first colon, so the name may hold more of them. "UI/Common:Hero" gives the bundle
// "ui/common.bundle" and the name "Hero".
AssetAddress AssetAddress::Parse(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == 0 || colon == std::string_view::npos || colon + 1 == text.size()) {
    throw Error("the asset reference \"{}\" is not of the form bundle:name", text);
  }
  std::string bundle = FoldedName(text.substr(0, colon));
  if (!bundle.ends_with(kBundleExtension)) bundle += kBundleExtension;
  return {std::move(bundle), std::string(text.substr(colon + 1))};
}

}  // namespace engine
