#include "engine/lua/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

namespace lua {

/// The head of a slab, which lies at the slab's start: a block finds its slab by rounding its address down.
struct BlockPool::Slab {
  static constexpr std::size_t kHeadBytes = 64;

  /// Among its class's open slabs.
  Slab* previous = nullptr;
  Slab* next = nullptr;
  /// Among all slabs.
  Slab* previousOfAll = nullptr;
  Slab* nextOfAll = nullptr;
  /// Its freed blocks.
  FreeBlock* free = nullptr;
  /// From here on no block has been cut yet.
  std::byte* uncut = first();
  std::uint32_t live = 0;
  std::uint32_t sizeClass;

  explicit Slab(std::size_t sizeClass) : sizeClass(static_cast<std::uint32_t>(sizeClass)) {}

  static Slab& Of(void* block) {
    auto* const bytes = static_cast<std::byte*>(block);
    return *reinterpret_cast<Slab*>(bytes - reinterpret_cast<std::uintptr_t>(bytes) % kSlabBytes);
  }

  std::byte* first() { return reinterpret_cast<std::byte*>(this) + kHeadBytes; }
  std::byte* end() { return reinterpret_cast<std::byte*>(this) + kSlabBytes; }
  std::size_t blockBytes() const { return (sizeClass + 1) * kGrain; }
  bool hasRoom() { return free != nullptr || static_cast<std::size_t>(end() - uncut) >= blockBytes(); }
};

namespace {

// Under the address checks, only the bytes that Lua asked for are open, as with the C library's blocks: the rest of a
// block's class, free blocks and the part of a slab not yet cut are off limits. A free block's link is opened for
// just as long as it is read or written.

void OpenOnly(void* block, std::size_t size, [[maybe_unused]] std::size_t blockBytes) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

// Slabs are mapped from the system and unmapped when given back, so that their memory leaves the process then: the C
// library would keep what it cannot trim from the end of its heap.

/// A slab's worth of memory that starts at a multiple of its size, or null.
void* MapSlab(std::size_t bytes) {
  void* const mapped = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto* const start = static_cast<std::byte*>(mapped);
  const std::size_t lead = (bytes - reinterpret_cast<std::uintptr_t>(start) % bytes) % bytes;
  if (lead != 0) munmap(start, lead);
  munmap(start + lead + bytes, bytes - lead);
  return start + lead;
}

}  // namespace

BlockPool::~BlockPool() {
  for (const auto& [block, bytes] : adopted_) std::free(block);
  while (all_ != nullptr) Release(*all_);
}

void* BlockPool::Resize(void* block, std::size_t oldSize, std::size_t size) {
  if (size == 0) {
    if (block != nullptr) Give(block, oldSize);
    return nullptr;
  }
  if (block == nullptr) return Take(size);
  const bool adopted = Pooled(oldSize) && FindAdopted(block) != adopted_.end();
  const bool inSlab = Pooled(oldSize) && !adopted;
  if (inSlab && Pooled(size) && ClassOf(size) == Slab::Of(block).sizeClass) {
    OpenOnly(block, size, Slab::Of(block).blockBytes());
    return block;
  }
  if (!Pooled(oldSize) && !Pooled(size)) return ResizeLarge(block, oldSize, size);
  void* const moved = Take(size);
  if (moved == nullptr) {
    if (size > oldSize) return nullptr;
    // Shrinking: the block stays where it is, large enough.
    if (inSlab) {
      OpenOnly(block, size, Slab::Of(block).blockBytes());
      return block;
    }
    if (adopted) return block;
    try {
      adopted_.emplace_back(block, oldSize);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
    return block;
  }
  std::memcpy(moved, block, std::min(oldSize, size));
  Give(block, oldSize);
  return moved;
}

std::vector<std::pair<void*, std::size_t>>::iterator BlockPool::FindAdopted(void* block) {
  return std::ranges::find(adopted_, block, &std::pair<void*, std::size_t>::first);
}

void* BlockPool::Take(std::size_t size) {
  if (!Pooled(size)) {
    void* const block = std::malloc(size);
    if (block != nullptr) largeBytes_ += size;
    return block;
  }
  const std::size_t sizeClass = ClassOf(size);
  Slab* slab = open_[sizeClass];
  if (slab == nullptr) {
    slab = Reuse(sizeClass);
    if (slab == nullptr) slab = NewSlab(sizeClass);
    if (slab == nullptr) return nullptr;
    Open(*slab);
  }
  void* block = slab->free;
  if (block != nullptr) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    slab->free = slab->free->next;
  } else {
    block = std::exchange(slab->uncut, slab->uncut + slab->blockBytes());
  }
  ++slab->live;
  if (!slab->hasRoom()) Close(*slab);
  OpenOnly(block, size, slab->blockBytes());
  return block;
}

void BlockPool::Give(void* block, std::size_t size) {
  if (!Pooled(size)) {
    GiveLarge(block, size);
    return;
  }
  if (const auto entry = FindAdopted(block); entry != adopted_.end()) {
    GiveLarge(block, entry->second);
    adopted_.erase(entry);
    return;
  }
  Slab& slab = Slab::Of(block);
  const bool wasFull = !slab.hasRoom();
  auto* const freed = static_cast<FreeBlock*>(block);
  ASAN_UNPOISON_MEMORY_REGION(freed, sizeof(FreeBlock));
  freed->next = slab.free;
  slab.free = freed;
  ASAN_POISON_MEMORY_REGION(block, slab.blockBytes());
  if (--slab.live == 0) {
    if (!wasFull) Close(slab);
    Retire(slab);
  } else if (wasFull) {
    Open(slab);
  }
}

void* BlockPool::ResizeLarge(void* block, std::size_t oldSize, std::size_t size) {
  void* const resized = std::realloc(block, size);
  if (resized != nullptr) largeBytes_ = largeBytes_ - oldSize + size;
  return resized;
}

void BlockPool::GiveLarge(void* block, std::size_t size) {
  std::free(block);
  largeBytes_ -= size;
}

BlockPool::Slab* BlockPool::NewSlab(std::size_t sizeClass) {
  void* const memory = MapSlab(kSlabBytes);
  if (memory == nullptr) return nullptr;
  auto* const slab = new (memory) Slab(sizeClass);
  ASAN_POISON_MEMORY_REGION(slab->first(), kSlabBytes - Slab::kHeadBytes);
  slab->nextOfAll = all_;
  if (all_ != nullptr) all_->previousOfAll = slab;
  all_ = slab;
  ++slabCount_;
  return slab;
}

void BlockPool::Release(Slab& slab) {
  (slab.previousOfAll != nullptr ? slab.previousOfAll->nextOfAll : all_) = slab.nextOfAll;
  if (slab.nextOfAll != nullptr) slab.nextOfAll->previousOfAll = slab.previousOfAll;
  --slabCount_;
  ASAN_UNPOISON_MEMORY_REGION(&slab, kSlabBytes);
  munmap(&slab, kSlabBytes);
}

void BlockPool::Open(Slab& slab) {
  Slab*& head = open_[slab.sizeClass];
  // Behind the slab that blocks are being taken from, which is filled first.
  Slab* const previous = head;
  Slab* const next = head != nullptr ? head->next : nullptr;
  slab.previous = previous;
  slab.next = next;
  if (next != nullptr) next->previous = &slab;
  (previous != nullptr ? previous->next : head) = &slab;
}

void BlockPool::Close(Slab& slab) {
  (slab.previous != nullptr ? slab.previous->next : open_[slab.sizeClass]) = slab.next;
  if (slab.next != nullptr) slab.next->previous = slab.previous;
}

void BlockPool::Retire(Slab& slab) {
  slab.previous = nullptr;
  slab.next = idle_;
  (idle_ != nullptr ? idle_->previous : idleTail_) = &slab;
  idle_ = &slab;
  ++idleCount_;
  if (++retiredSinceTrim_ == kTrimPeriod) Trim();
}

BlockPool::Slab* BlockPool::Reuse(std::size_t sizeClass) {
  Slab* const slab = idle_;
  if (slab == nullptr) return nullptr;
  idle_ = slab->next;
  (idle_ != nullptr ? idle_->previous : idleTail_) = nullptr;
  idleLow_ = std::min(idleLow_, --idleCount_);
  // Its blocks are cut again from the start, next to each other.
  slab->free = nullptr;
  slab->uncut = slab->first();
  slab->sizeClass = static_cast<std::uint32_t>(sizeClass);
  return slab;
}

void BlockPool::Trim() {
  // The longest idle go first.
  for (; idleLow_ > 0; --idleLow_, --idleCount_) {
    Slab* const slab = idleTail_;
    idleTail_ = slab->previous;
    (idleTail_ != nullptr ? idleTail_->next : idle_) = nullptr;
    Release(*slab);
  }
  idleLow_ = idleCount_;
  retiredSinceTrim_ = 0;
}

}  // namespace lua
