#include "engine/lua/BlockPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sanitizer/asan_interface.h>

namespace lua {
namespace {

// Under the address checks, only the bytes that Lua asked for are open, as with the C library's blocks: the rest of a
// block's class, free blocks and the part of a slab not yet cut are off limits. A free block's link is opened for
// just as long as it is read or written.

void OpenOnly(void* block, std::size_t size, [[maybe_unused]] std::size_t blockBytes) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

}  // namespace

BlockPool::~BlockPool() {
  for (void* slab : slabs_) {
    ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
    std::free(slab);
  }
}

void* BlockPool::Resize(void* block, std::size_t oldSize, std::size_t size) {
  if (size == 0) {
    if (block != nullptr) Give(block, oldSize);
    return nullptr;
  }
  if (block == nullptr) return Take(size);
  if (Pooled(oldSize) && Pooled(size) && ClassOf(oldSize) == ClassOf(size)) {
    OpenOnly(block, size, BytesOf(size));
    return block;
  }
  if (!Pooled(oldSize) && !Pooled(size)) return std::realloc(block, size);
  void* moved = Take(size);
  // A large block that cannot move into a small one stays where it is, large enough, and is kept as a small one from
  // then on: it is never given back, but nothing else goes wrong.
  if (moved == nullptr) return size < oldSize ? block : nullptr;
  std::memcpy(moved, block, std::min(oldSize, size));
  Give(block, oldSize);
  return moved;
}

void* BlockPool::Take(std::size_t size) {
  if (!Pooled(size)) return std::malloc(size);
  FreeBlock*& head = free_[ClassOf(size)];
  const std::size_t blockBytes = BytesOf(size);
  if (head != nullptr) {
    FreeBlock* const block = head;
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    head = block->next;
    OpenOnly(block, size, blockBytes);
    return block;
  }
  if (static_cast<std::size_t>(slabEnd_ - uncut_) < blockBytes) {
    // Lua takes no exception from here.
    try {
      slabs_.reserve(slabs_.size() + 1);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    void* const slab = std::malloc(kSlabBytes);
    if (slab == nullptr) return nullptr;
    ASAN_POISON_MEMORY_REGION(slab, kSlabBytes);
    slabs_.push_back(slab);
    uncut_ = static_cast<std::byte*>(slab);
    slabEnd_ = uncut_ + kSlabBytes;
  }
  std::byte* const block = uncut_;
  uncut_ += blockBytes;
  ASAN_UNPOISON_MEMORY_REGION(block, size);
  return block;
}

void BlockPool::Give(void* block, std::size_t size) {
  if (!Pooled(size)) {
    std::free(block);
    return;
  }
  FreeBlock*& head = free_[ClassOf(size)];
  auto* const freed = static_cast<FreeBlock*>(block);
  ASAN_UNPOISON_MEMORY_REGION(freed, sizeof(FreeBlock));
  freed->next = head;
  head = freed;
  ASAN_POISON_MEMORY_REGION(block, BytesOf(size));
}

}  // namespace lua
