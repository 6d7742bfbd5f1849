#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// Checks a .glb file before the glTF library reads it: the layout of its chunks, the keys that the format requires,
/// every index that its JSON holds, that buffer views and accessors stay inside what they view, and that the nodes
/// form trees. The library and the model's readers rely on all of that. Throws what is wrong, with its place in the
/// JSON, and refuses a JSON of more than `mostValues` values before parsing it.
/// Returns how much of the file the library is to read: the header, the JSON and the binary chunk, without the chunks
/// of unknown kinds that may follow them.
size_t CheckGltfDocument(std::string_view bytes, size_t mostValues);

}  // namespace engine
