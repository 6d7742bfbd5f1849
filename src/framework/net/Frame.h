#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The connection's own events. They reach scripts in the place of a command id.
enum class Protocal : int32_t { Connect = 101, ConnectFail = 102, Exception = 103, Disconnect = 104 };

/// One message on the wire: the big-endian 16-bit length of the rest, a big-endian 32-bit command id, the payload.
struct Frame {
  static constexpr size_t kHeaderSize = sizeof(uint16_t) + sizeof(uint32_t);
  static constexpr size_t kMaxPayloadSize = UINT16_MAX - sizeof(uint32_t);

  uint32_t commandId = 0;
  std::string_view payload;

  /// Throws when the payload is too long for the length field.
  std::string Encode() const;
};

/// Finds the frames in a byte stream that arrives in arbitrary pieces.
class FrameCutter {
 public:
  explicit FrameCutter(size_t capacity = 0) { buffer_.reserve(capacity); }

  void Append(std::string_view bytes);

  /// The next whole frame, valid until the next `Append`. Throws at a length too short to hold a command id.
  std::optional<Frame> Next();

  /// What has arrived and is not yet part of a frame handed out.
  std::string_view remaining() const { return std::string_view(buffer_).substr(position_); }

 private:
  std::string buffer_;
  size_t position_ = 0;
};

/// A message that owns its payload.
class INetMessage {
 public:
  virtual ~INetMessage() = default;
  virtual uint32_t GetCommandId() const = 0;
  virtual const std::string& GetMsg() const = 0;
};

class ClientNetMessage : public INetMessage {
 public:
  uint32_t GetCommandId() const override { return CommandId; }
  const std::string& GetMsg() const override { return Msg; }

  uint32_t CommandId = 0;
  std::string Msg;
};

}  // namespace game
