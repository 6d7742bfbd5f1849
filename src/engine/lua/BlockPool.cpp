#include "engine/lua/BlockPool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sanitizer/asan_interface.h>

namespace lua {

// Under the address checks, a block that is free or not yet cut is off limits, as the C library's would be; the link
// to the next free block is written before a block is closed and read after it is opened.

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
  if (Pooled(oldSize) && Pooled(size) && ClassOf(oldSize) == ClassOf(size)) return block;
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
  const std::size_t blockBytes = (ClassOf(size) + 1) * kGrain;
  if (head != nullptr) {
    FreeBlock* const block = head;
    ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
    head = block->next;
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
  ASAN_UNPOISON_MEMORY_REGION(block, blockBytes);
  return block;
}

void BlockPool::Give(void* block, std::size_t size) {
  if (!Pooled(size)) {
    std::free(block);
    return;
  }
  FreeBlock*& head = free_[ClassOf(size)];
  auto* const freed = static_cast<FreeBlock*>(block);
  freed->next = head;
  head = freed;
  ASAN_POISON_MEMORY_REGION(block, (ClassOf(size) + 1) * kGrain);
}

}  // namespace lua
