#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The gzip format (RFC 1952), in memory.
namespace game::gzip {

/// The most that `Decompress` unpacks: a small stream from a server must not exhaust the memory.
inline constexpr size_t kMaxUnpackedSize = size_t{256} << 20;

std::string Compress(std::string_view bytes);

/// Unpacks all members of the stream; throws when it is corrupt, cut short or unpacks to too much.
std::string Decompress(std::string_view packed);
/// Unpacks into `bytes`, which never holds nor reserves more than `most` bytes: a stream that would unpack to more
/// fails as it reaches that.
void Decompress(std::string_view packed, size_t most, std::string& bytes);

}  // namespace game::gzip
