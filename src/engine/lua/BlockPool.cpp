#include "engine/lua/BlockPool.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

namespace lua {

/// A page's record, which lies in its slab's head.
struct BlockPool::Page {
  /// Among its class's open pages, or the idle or released ones.
  Page* previous = nullptr;
  Page* next = nullptr;
  /// Its freed blocks.
  FreeBlock* free = nullptr;
  /// The bytes from its start that blocks have been cut from.
  std::uint32_t cut = 0;
  std::uint32_t live = 0;
  std::uint32_t sizeClass = 0;

  std::byte* memory();
  std::size_t blockBytes() const { return (sizeClass + 1) * kGrain; }
  bool hasRoom() const { return free != nullptr || cut + blockBytes() <= kPageBytes; }
};

/// The head of a slab, which lies at the slab's start: a block finds its page by rounding its address down to the
/// slab, and a page's record finds its slab the same way.
struct BlockPool::Slab {
  static constexpr std::size_t kPages = kSlabBytes / kPageBytes;

  std::array<Page, kPages> pages{};
  /// Among all slabs.
  Slab* previousOfAll = nullptr;
  Slab* nextOfAll = nullptr;
  std::size_t released = 0;

  static Slab& Of(void* address) {
    auto* const bytes = static_cast<std::byte*>(address);
    return *reinterpret_cast<Slab*>(bytes - reinterpret_cast<std::uintptr_t>(bytes) % kSlabBytes);
  }
  static Page& PageOf(void* block) {
    Slab& slab = Of(block);
    return slab.pages[(static_cast<std::byte*>(block) - reinterpret_cast<std::byte*>(&slab)) / kPageBytes];
  }
};

namespace {

/// The pages that the head of a slab takes; the others hold blocks.
constexpr std::size_t kHeadPages = 3;

// Under the address checks, only the bytes that Lua asked for are open, as with the C library's blocks: the rest of a
// block's class, free blocks and the part of a page not yet cut are off limits. A free block's link is opened for
// just as long as it is read or written.

void OpenOnly(void* block, std::size_t size, [[maybe_unused]] std::size_t blockBytes) {
  ASAN_POISON_MEMORY_REGION(block, blockBytes);
  ASAN_UNPOISON_MEMORY_REGION(block, size);
}

// Slabs are mapped from the system and their pages given back to it, so that their memory leaves the process then:
// the C library would keep what it cannot trim from the end of its heap.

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

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::byte* BlockPool::Page::memory() {
  Slab& slab = Slab::Of(this);
  return reinterpret_cast<std::byte*>(&slab) + (this - slab.pages.data()) * kPageBytes;
}

void BlockPool::PageList::PushFront(Page& page) {
  page.previous = nullptr;
  page.next = first;
  (first != nullptr ? first->previous : last) = &page;
  first = &page;
  ++count;
}

void BlockPool::PageList::Remove(Page& page) {
  (page.previous != nullptr ? page.previous->next : first) = page.next;
  (page.next != nullptr ? page.next->previous : last) = page.previous;
  --count;
}

BlockPool::BlockPool(Clock clock) : clock_(clock ? std::move(clock) : Clock(SteadySeconds)), trimmedAt_(clock_()) {
  static_assert(sizeof(Slab) <= kHeadPages * kPageBytes);
}

BlockPool::~BlockPool() {
  for (const auto& [block, bytes] : adopted_) std::free(block);
  while (all_ != nullptr) {
    Slab* const slab = all_;
    all_ = slab->nextOfAll;
    ASAN_UNPOISON_MEMORY_REGION(slab, kSlabBytes);
    munmap(slab, kSlabBytes);
  }
}

std::size_t BlockPool::heldBytes() const {
  return slabCount_ * kSlabBytes - released_.count * kPageBytes + largeBytes_;
}

void* BlockPool::Resize(void* block, std::size_t oldSize, std::size_t size) {
  if (size == 0) {
    if (block != nullptr) Give(block, oldSize);
    return nullptr;
  }
  if (block == nullptr) return Take(size);
  const bool adopted = Pooled(oldSize) && FindAdopted(block) != adopted_.end();
  const bool inPage = Pooled(oldSize) && !adopted;
  if (inPage && Pooled(size) && ClassOf(size) == Slab::PageOf(block).sizeClass) {
    OpenOnly(block, size, Slab::PageOf(block).blockBytes());
    return block;
  }
  if (!Pooled(oldSize) && !Pooled(size)) return ResizeLarge(block, oldSize, size);
  void* const moved = Take(size);
  if (moved == nullptr) {
    if (size > oldSize) return nullptr;
    // Shrinking: the block stays where it is, large enough.
    if (inPage) {
      OpenOnly(block, size, Slab::PageOf(block).blockBytes());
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
  Page* page = open_[sizeClass];
  if (page == nullptr) {
    page = PageFor(sizeClass);
    if (page == nullptr) return nullptr;
    Open(*page);
  }
  void* block = page->free;
  if (block != nullptr) {
    ASAN_UNPOISON_MEMORY_REGION(block, sizeof(FreeBlock));
    page->free = page->free->next;
  } else {
    block = page->memory() + page->cut;
    page->cut += static_cast<std::uint32_t>(page->blockBytes());
  }
  ++page->live;
  if (!page->hasRoom()) Close(*page);
  OpenOnly(block, size, page->blockBytes());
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
  Page& page = Slab::PageOf(block);
  const bool wasFull = !page.hasRoom();
  auto* const freed = static_cast<FreeBlock*>(block);
  ASAN_UNPOISON_MEMORY_REGION(freed, sizeof(FreeBlock));
  freed->next = page.free;
  page.free = freed;
  ASAN_POISON_MEMORY_REGION(block, page.blockBytes());
  if (--page.live == 0) {
    if (!wasFull) Close(page);
    Retire(page);
  } else if (wasFull) {
    Open(page);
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

BlockPool::Page* BlockPool::PageFor(std::size_t sizeClass) {
  Page* page = idle_.first;
  if (page != nullptr) {
    idle_.Remove(*page);
    idleLow_ = std::min(idleLow_, idle_.count);
  } else {
    if (released_.first == nullptr && !NewSlab()) return nullptr;
    page = released_.first;
    released_.Remove(*page);
    --Slab::Of(page).released;
  }
  // Its blocks are cut again from the start, next to each other.
  page->free = nullptr;
  page->cut = 0;
  page->sizeClass = static_cast<std::uint32_t>(sizeClass);
  return page;
}

bool BlockPool::NewSlab() {
  void* const memory = MapSlab(kSlabBytes);
  if (memory == nullptr) return false;
  auto* const slab = new (memory) Slab();
  ASAN_POISON_MEMORY_REGION(reinterpret_cast<std::byte*>(slab) + kHeadPages * kPageBytes,
                            kSlabBytes - kHeadPages * kPageBytes);
  // The system gives its pages only once they are touched; the first in memory is taken first.
  for (std::size_t index = Slab::kPages; index-- > kHeadPages;) released_.PushFront(slab->pages[index]);
  slab->released = Slab::kPages - kHeadPages;
  slab->nextOfAll = all_;
  if (all_ != nullptr) all_->previousOfAll = slab;
  all_ = slab;
  ++slabCount_;
  return true;
}

void BlockPool::Unmap(Slab& slab) {
  for (std::size_t index = kHeadPages; index < Slab::kPages; ++index) released_.Remove(slab.pages[index]);
  (slab.previousOfAll != nullptr ? slab.previousOfAll->nextOfAll : all_) = slab.nextOfAll;
  if (slab.nextOfAll != nullptr) slab.nextOfAll->previousOfAll = slab.previousOfAll;
  --slabCount_;
  ASAN_UNPOISON_MEMORY_REGION(&slab, kSlabBytes);
  munmap(&slab, kSlabBytes);
}

void BlockPool::Open(Page& page) {
  Page*& head = open_[page.sizeClass];
  // Behind the page that blocks are being taken from, which is filled first.
  Page* const previous = head;
  Page* const next = head != nullptr ? head->next : nullptr;
  page.previous = previous;
  page.next = next;
  if (next != nullptr) next->previous = &page;
  (previous != nullptr ? previous->next : head) = &page;
}

void BlockPool::Close(Page& page) {
  (page.previous != nullptr ? page.previous->next : open_[page.sizeClass]) = page.next;
  if (page.next != nullptr) page.next->previous = page.previous;
}

void BlockPool::Retire(Page& page) {
  idle_.PushFront(page);
  while (idle_.count > IdleLimit()) ReleaseOldest();
  const double now = clock_();
  if (now - trimmedAt_ >= kTrimPeriod) Trim(now);
}

std::size_t BlockPool::IdleLimit() const {
  const std::size_t inUse = slabCount_ * (Slab::kPages - kHeadPages) - released_.count - idle_.count;
  return std::max(kIdleBytes / kPageBytes, inUse / 4 * 3);
}

void BlockPool::ReleaseOldest() {
  Page& page = *idle_.last;
  idle_.Remove(page);
  idleLow_ = std::min(idleLow_, idle_.count);
  madvise(page.memory(), kPageBytes, MADV_DONTNEED);
  released_.PushFront(page);
  Slab& slab = Slab::Of(&page);
  if (++slab.released == Slab::kPages - kHeadPages) Unmap(slab);
}

void BlockPool::Trim(double now) {
  for (std::size_t unneeded = idleLow_; unneeded > 0; --unneeded) ReleaseOldest();
  idleLow_ = idle_.count;
  trimmedAt_ = now;
}

}  // namespace lua
