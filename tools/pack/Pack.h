#pragma once

#include <string>

namespace pack {

inline constexpr int kDefaultResourceVersion = 1;

/// Packs the folder `source` into `package`/StreamingAssets/, as docs/content.md describes. The same source always
/// gives the same bytes. Bad source throws an `engine::Error` that names the file and line, and leaves `package` as it
/// was.
void Pack(const std::string& source, const std::string& package, int resourceVersion = kDefaultResourceVersion);

}  // namespace pack
