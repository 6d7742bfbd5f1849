/*
 * Packs numbers, text and raw bytes into one string and unpacks them from front to back. The
 * constructor fixes the direction: given data, the buffer reads; without data, it writes; after
 * `Close` it does neither. Fields carry no name or type, so a reader must ask for them in the
 * order and widths in which they were written.
 */
#include "framework/net/ByteBuffer.h"

#include <utility>

#include "core/text/StringUtil.h"
#include "engine/base/Error.h"
#include "engine/meta/Class.h"
#include "framework/net/Converter.h"

namespace game {

// An empty string still counts as data and opens a buffer for reading with nothing in it; only
// `nullopt` opens one for writing.
ByteBuffer::ByteBuffer(std::optional<std::string> data)
    : mode_(data ? Mode::Reading : Mode::Writing), stream_(std::move(data).value_or("")) {}

// Whole and floating-point numbers take different byte conversions. `Read` chooses by the same
// test, so the two must change together.
template <class Number>
void ByteBuffer::Write(Number value) {
  Require(Mode::Writing);
  Converter::Append(stream_,
                    std::integral<Number> ? Converter::GetLittleEndian(value) : Converter::swapByteOrder(value));
}

template <class Number>
Number ByteBuffer::Read() {
  const auto value = Converter::Read<Number>(Take(sizeof(Number)));
  return std::integral<Number> ? Converter::GetLittleEndian(value) : Converter::swapByteOrder(value);
}

template <class Count>
void ByteBuffer::WriteCounted(std::string_view bytes) {
  // Checked before anything is written, so a refused value leaves the buffer as it was. With a
  // `uint16_t` count 65535 bytes fit and 65536 throw.
  if (!std::in_range<Count>(bytes.size())) throw engine::Error("{} bytes are too many for their count", bytes.size());
  Write(static_cast<Count>(bytes.size()));
  stream_ += bytes;
}

void ByteBuffer::WriteByte(uint8_t v) { Write(v); }
void ByteBuffer::WriteShort(uint16_t v) { Write(v); }
void ByteBuffer::WriteInt(int32_t v) { Write(v); }
void ByteBuffer::WriteLong(int64_t v) { Write(v); }
void ByteBuffer::WriteFloat(float v) { Write(v); }
void ByteBuffer::WriteDouble(double v) { Write(v); }
void ByteBuffer::WriteString(std::string_view v) { WriteCounted<uint16_t>(StringUtil::StringToByte(v)); }
void ByteBuffer::WriteBytes(std::string_view v) { WriteCounted<int32_t>(v); }

uint8_t ByteBuffer::ReadByte() { return Read<uint8_t>(); }
uint16_t ByteBuffer::ReadShort() { return Read<uint16_t>(); }
int32_t ByteBuffer::ReadInt() { return Read<int32_t>(); }
int64_t ByteBuffer::ReadLong() { return Read<int64_t>(); }
float ByteBuffer::ReadFloat() { return Read<float>(); }
double ByteBuffer::ReadDouble() { return Read<double>(); }
// The count is read before `Take` moves on to the text. If the text then falls short, the count
// stays consumed.
std::string ByteBuffer::ReadString() { return StringUtil::ByteToString(Take(ReadShort())); }
std::string ByteBuffer::ReadBytes() { return std::string(Take(ReadInt())); }

// Works in both open modes; when reading, it gives the whole data, whatever has been read. The
// reference is to the buffer's own string, which `Close` empties.
const std::string& ByteBuffer::ToBytes() const {
  if (mode_ == Mode::Closed) throw engine::Error("The buffer is closed");
  return stream_;
}

void ByteBuffer::Close() {
  mode_ = Mode::Closed;
  // The swap gives the memory back, which `clear` need not do.
  std::string().swap(stream_);
}

void ByteBuffer::Require(Mode mode) const {
  if (mode_ != mode)
    throw engine::Error("The buffer is not open for {}", mode == Mode::Reading ? "reading" : "writing");
}

// The view points into `stream_`. A failed call does not move the position: with 10 bytes and the
// position at 6, asking for 5 throws, as 4 are left. The signed count lets a negative length from
// `ReadInt` be refused here.
std::string_view ByteBuffer::Take(int64_t count) {
  Require(Mode::Reading);
  const std::string_view rest = std::string_view(stream_).substr(position_);
  if (count < 0 || count > std::ssize(rest))
    throw engine::Error("Cannot read {} bytes: {} are left", count, rest.size());
  position_ += count;
  return rest.substr(0, count);
}

void ByteBuffer::Describe(meta::Class<ByteBuffer, engine::Object>& c) {
  c.Publish("ClientFramework");
  c.Constructor<std::optional<std::string>>();
  c.Method<&ByteBuffer::WriteByte>("WriteByte");
  c.Method<&ByteBuffer::WriteShort>("WriteShort");
  c.Method<&ByteBuffer::WriteInt>("WriteInt");
  c.Method<&ByteBuffer::WriteLong>("WriteLong");
  c.Method<&ByteBuffer::WriteFloat>("WriteFloat");
  c.Method<&ByteBuffer::WriteDouble>("WriteDouble");
  c.Method<&ByteBuffer::WriteString>("WriteString");
  c.Method<&ByteBuffer::WriteBytes>("WriteBytes");
  c.Method<&ByteBuffer::WriteBuffer>("WriteBuffer");
  c.Method<&ByteBuffer::ReadByte>("ReadByte");
  c.Method<&ByteBuffer::ReadShort>("ReadShort");
  c.Method<&ByteBuffer::ReadInt>("ReadInt");
  c.Method<&ByteBuffer::ReadLong>("ReadLong");
  c.Method<&ByteBuffer::ReadFloat>("ReadFloat");
  c.Method<&ByteBuffer::ReadDouble>("ReadDouble");
  c.Method<&ByteBuffer::ReadString>("ReadString");
  c.Method<&ByteBuffer::ReadBytes>("ReadBytes");
  c.Method<&ByteBuffer::ReadBuffer>("ReadBuffer");
  c.Method<&ByteBuffer::ToBytes>("ToBytes");
  c.Method<&ByteBuffer::Len>("Len");
  c.Method<&ByteBuffer::Flush>("Flush");
  c.Method<&ByteBuffer::Close>("Close");
}

}  // namespace game
