#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/meta/Object.h"

namespace game {

/// Binary data for scripts, made either for writing or for reading. Integers are little-endian; floats go in the
/// reverse of the host's order. Reading past the end, or against the buffer's direction, throws.
class ByteBuffer : public engine::Object {
 public:
  /// With `data` it reads; without, it writes.
  explicit ByteBuffer(std::optional<std::string> data = std::nullopt);

  void WriteByte(uint8_t v);
  void WriteShort(uint16_t v);
  void WriteInt(int32_t v);
  void WriteLong(int64_t v);
  void WriteFloat(float v);
  void WriteDouble(double v);
  /// A 16-bit count of bytes, then UTF-8.
  void WriteString(std::string_view v);
  /// A 32-bit count, then the bytes.
  void WriteBytes(std::string_view v);
  void WriteBuffer(std::string_view b) { WriteBytes(b); }

  uint8_t ReadByte();
  uint16_t ReadShort();
  int32_t ReadInt();
  int64_t ReadLong();
  float ReadFloat();
  double ReadDouble();
  std::string ReadString();
  std::string ReadBytes();
  std::string ReadBuffer() { return ReadBytes(); }

  /// The whole content, wherever reading has got to.
  const std::string& ToBytes() const;
  uint32_t Len() const { return static_cast<uint32_t>(ToBytes().size()); }
  /// Nothing is ever held back, so this only checks that the buffer writes.
  void Flush() const { Require(Mode::Writing); }
  void Close();

  static void Describe(meta::Class<ByteBuffer, engine::Object>& c);

 private:
  enum class Mode { Writing, Reading, Closed };

  template <class Number>
  void Write(Number value);
  template <class Count>
  void WriteCounted(std::string_view bytes);
  template <class Number>
  Number Read();
  std::string_view Take(int64_t count);
  void Require(Mode mode) const;

  Mode mode_;
  std::string stream_;
  size_t position_ = 0;
};

}  // namespace game
