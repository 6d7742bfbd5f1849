#pragma once

#include <cstddef>
#include <string_view>

namespace game {

/// Room for one response body. It takes its pages straight from the system and gives them straight back: the allocator
/// would keep a freed body for each thread that ever fetched one. Room that is never filled costs no memory.
class BodyBuffer {
 public:
  BodyBuffer() = default;
  BodyBuffer(const BodyBuffer&) = delete;
  BodyBuffer& operator=(const BodyBuffer&) = delete;
  ~BodyBuffer() { Release(); }

  /// Empties it and makes room for exactly `length` bytes; throws when the system has none.
  void Reset(std::size_t length);
  /// Throws when the bytes do not fit.
  void Append(std::string_view bytes);
  void Release();

  std::string_view bytes() const { return {data_, size_}; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace game
