#include "launch/http/BodyBuffer.h"

#include <sys/mman.h>

#include "engine/base/Error.h"

namespace game {

void BodyBuffer::Reset(std::size_t length) {
  size_ = 0;
  if (length == capacity_) return;
  Release();
  if (length == 0) return;
  void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw engine::Error("There is no memory for {} bytes", length);
  // Only a hint: faulting a large body in by small pages costs more than receiving it.
  madvise(pages, length, MADV_HUGEPAGE);
  data_ = static_cast<char*>(pages);
  capacity_ = length;
}

void BodyBuffer::Append(std::string_view bytes) {
  if (bytes.size() > capacity_ - size_) throw engine::Error("The body is longer than announced");
  size_ += bytes.copy(data_ + size_, bytes.size());
}

void BodyBuffer::Release() {
  if (data_ != nullptr) munmap(data_, capacity_);
  data_ = nullptr;
  size_ = capacity_ = 0;
}

}  // namespace game
