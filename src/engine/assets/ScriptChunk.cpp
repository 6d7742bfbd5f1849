#include "engine/assets/ScriptChunk.h"

#include <bit>
#include <cstdint>

namespace engine {
namespace {

/// Neither Lua source nor compiled Lua can begin like this.
constexpr std::string_view kMark = "\x01SCR";

/// Its own inverse. It ignores the byte's position, so that scrambled text still compresses.
char Flip(char byte) { return static_cast<char>(std::rotl(static_cast<std::uint8_t>(byte), 4) ^ 0xAA); }

}  // namespace

std::string ScrambleChunk(std::string_view source) {
  std::string chunk(kMark);
  for (const char byte : source) chunk += Flip(byte);
  return chunk;
}

std::string RestoreChunk(std::string_view chunk) {
  if (!chunk.starts_with(kMark)) return std::string(chunk);
  std::string source(chunk.substr(kMark.size()));
  for (char& byte : source) byte = Flip(byte);
  return source;
}

}  // namespace engine
