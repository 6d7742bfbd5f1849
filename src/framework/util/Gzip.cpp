/*
 * Packs and unpacks gzip data in memory through zlib. Both directions point a z_stream at the
 * caller's bytes and then repeat Step, which runs the coder into a chunk on the stack and hands
 * the result to Append, where the size limit is kept. A StreamEnd frees zlib's state however the
 * function is left.
 */
#include "framework/util/Gzip.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Error.h"

namespace game::gzip {
namespace {

// The added 16 makes zlib write and expect a gzip header and trailer instead of its own.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream only points at `input`, whose bytes must outlive it. The fields not named here are
// zero, which selects zlib's default allocator.
z_stream StreamOver(std::string_view input) {
  if (input.size() > INT_MAX) throw engine::Error("gzip: {} bytes are too many", input.size());
  return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Appends to `output` without letting it hold or reserve more than `most` bytes; throws rather than pass that.
void Append(std::string& output, std::string_view bytes, size_t most) {
  // Subtracting avoids a sum that could overflow, but relies on `output` holding no more than
  // `most` on entry.
  if (bytes.size() > most - output.size()) throw engine::Error("gzip: the stream holds over {} bytes", most);
  const size_t needed = output.size() + bytes.size();
  // Doubling keeps repeated appends cheap, and the cap holds the reserve to the limit: with a
  // capacity of 60, 70 bytes needed and a `most` of 100, it reserves 100 rather than 120.
  if (needed > output.capacity()) output.reserve(std::min(std::max(needed, 2 * output.capacity()), most));
  output.append(bytes);
}

/// Runs one step of `coder`, appends what it gave to `output` and tells whether the member has ended.
bool Step(int (*coder)(z_stream*, int), z_stream& stream, int flush, std::string& output, size_t most) {
  std::array<char, 32768> chunk;
  stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
  stream.avail_out = chunk.size();
  const int result = coder(&stream, flush);
  // Each step offers an empty chunk, so a coder that can make no progress has run out of input.
  if (result == Z_BUF_ERROR) throw engine::Error("gzip: the stream is cut short");
  if (result != Z_OK && result != Z_STREAM_END)
    throw engine::Error("gzip: {}", stream.msg ? stream.msg : zError(result));
  Append(output, std::string_view(chunk.data(), chunk.size() - stream.avail_out), most);
  return result == Z_STREAM_END;
}

}  // namespace

std::string Compress(std::string_view bytes) {
  z_stream stream = StreamOver(bytes);
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  const StreamEnd end(&stream, deflateEnd);
  std::string packed;
  while (!Step(deflate, stream, Z_FINISH, packed, packed.max_size())) continue;
  return packed;
}

void Decompress(std::string_view packed, size_t most, std::string& bytes) {
  z_stream stream = StreamOver(packed);
  inflateInit2(&stream, kGzipWindowBits);
  const StreamEnd end(&stream, inflateEnd);
  // Empty input ends the loop before any step. Input that runs out inside a member keeps it going
  // until Step throws.
  for (bool memberEnded = true; !memberEnded || stream.avail_in > 0;) {
    // The reset leaves the input position alone, so the next member is read from where the last
    // one ended.
    if (memberEnded) inflateReset(&stream);
    memberEnded = Step(inflate, stream, Z_NO_FLUSH, bytes, most);
  }
}

std::string Decompress(std::string_view packed) {
  std::string bytes;
  Decompress(packed, kMaxUnpackedSize, bytes);
  return bytes;
}

}  // namespace game::gzip
