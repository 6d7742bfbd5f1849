#pragma once

#include <string>
#include <string_view>

/// The form in which script bundles store Lua source. It keeps the text from casual eyes and is no protection.
namespace engine {

std::string ScrambleChunk(std::string_view source);

/// The source of a scrambled chunk; a chunk without the leading mark passes unchanged.
std::string RestoreChunk(std::string_view chunk);

}  // namespace engine
