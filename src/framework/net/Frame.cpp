/*
 * Turns messages into length-prefixed bytes and cuts a received stream back into them. The cutter
 * holds one buffer and a read position, which Next moves forward and Append sets back to zero.
 */
#include "framework/net/Frame.h"

#include <utility>

#include "engine/base/Error.h"
#include "framework/net/Converter.h"

namespace game {

std::string Frame::Encode() const {
  if (payload.size() > kMaxPayloadSize) {
    throw engine::Error("A payload of {} bytes does not fit a frame, which holds {}", payload.size(), kMaxPayloadSize);
  }
  std::string bytes;
  bytes.reserve(kHeaderSize + payload.size());
  // The length counts the command id but not itself: a payload of 10 bytes gives 14, in a frame of
  // 16.
  Converter::Append(bytes, Converter::GetBigEndian(static_cast<uint16_t>(sizeof commandId + payload.size())));
  Converter::Append(bytes, Converter::GetBigEndian(commandId));
  bytes += payload;
  return bytes;
}

void FrameCutter::Append(std::string_view bytes) {
  buffer_.erase(0, std::exchange(position_, 0));
  buffer_ += bytes;
}

std::optional<Frame> FrameCutter::Next() {
  const std::string_view bytes = remaining();
  if (bytes.size() < Frame::kHeaderSize) return std::nullopt;

  const uint16_t length = Converter::GetBigEndian(Converter::Read<uint16_t>(bytes));
  if (length < sizeof(Frame::commandId)) throw engine::Error("A frame's length of {} holds no command id", length);
  const size_t size = sizeof length + length;
  // Nothing is consumed until the frame is whole, so its beginning is read again after the next
  // Append.
  if (bytes.size() < size) return std::nullopt;

  position_ += size;
  return Frame{.commandId = Converter::GetBigEndian(Converter::Read<uint32_t>(bytes.substr(sizeof length))),
               .payload = bytes.substr(Frame::kHeaderSize, size - Frame::kHeaderSize)};
}

}  // namespace game
