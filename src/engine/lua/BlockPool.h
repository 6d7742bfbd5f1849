#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lua {

/// The memory of one Lua state. Blocks of up to `kLargestPooled` bytes are cut from pages of slabs, one size class to
/// a page, and kept by size once freed, so that the many small blocks which scripts make and drop every frame
/// (records, tables, closures, short strings) come and go without the C library's bookkeeping; larger ones go to the
/// C library. A page that no block uses any more stays ready for any class, and goes back to the system once a trim
/// period has passed in which it was not needed, or at once while more wait than `IdleLimit` allows. Not for use from
/// several threads.
class BlockPool {
 public:
  static constexpr std::size_t kLargestPooled = 256;
  /// What is mapped from the system at a time.
  static constexpr std::size_t kSlabBytes = std::size_t{1} << 20;
  /// What is given back at a time, and holds blocks of one class: a block that stays keeps no more than this.
  static constexpr std::size_t kPageBytes = std::size_t{4} << 10;
  /// Empty pages that may wait for their trim period in any case.
  static constexpr std::size_t kIdleBytes = std::size_t{32} << 20;
  /// How long a page must have waited, unneeded, to go back, in seconds.
  static constexpr double kTrimPeriod = 1;

  /// The time in seconds, from any start.
  using Clock = std::function<double()>;

  /// On the system's steady clock, or on `clock`.
  explicit BlockPool(Clock clock = {});
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  /// As Lua asks it of its allocation function: `oldSize` is the block's exact size (0 for none), and a `size` of 0
  /// frees it. Null when the memory is not there; shrinking never fails.
  void* Resize(void* block, std::size_t oldSize, std::size_t size);

  /// The bytes held for blocks: the pages that have not gone back, and the C library's blocks that are too large for
  /// them.
  std::size_t heldBytes() const;

 private:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kClasses = kLargestPooled / kGrain;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct Page;
  struct Slab;
  /// Pages linked through their own links.
  struct PageList {
    Page* first = nullptr;
    Page* last = nullptr;
    std::size_t count = 0;

    void PushFront(Page& page);
    void Remove(Page& page);
  };

  static bool Pooled(std::size_t size) { return size - 1 < kLargestPooled; }
  /// Sizes that share a class share their blocks. For a pooled size.
  static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }

  void* Take(std::size_t size);
  void Give(void* block, std::size_t size);
  void* ResizeLarge(void* block, std::size_t oldSize, std::size_t size);
  void GiveLarge(void* block, std::size_t size);
  /// Where `block` lies among the adopted blocks, or their end.
  std::vector<std::pair<void*, std::size_t>>::iterator FindAdopted(void* block);
  /// A page ready for blocks of a class: one that waits, one given back, or one of a new slab; or null.
  Page* PageFor(std::size_t sizeClass);
  bool NewSlab();
  void Unmap(Slab& slab);
  /// Adds a page to its class's open pages, or takes it out.
  void Open(Page& page);
  void Close(Page& page);
  /// Keeps a page that has just become empty among the idle ones.
  void Retire(Page& page);
  /// How many empty pages may wait for their trim period: at least `kIdleBytes`' worth, and three for every four in
  /// use, since a collection may free about as much as the heap holds and the next cycle need it all again.
  std::size_t IdleLimit() const;
  /// Gives back the page that has waited longest.
  void ReleaseOldest();
  /// Gives back the idle pages that no class took in the last trim period.
  void Trim(double now);

  Clock clock_;
  /// For each class, the pages in use that have room for another block.
  std::array<Page*, kClasses> open_{};
  /// Empty pages, the last emptied first.
  PageList idle_;
  /// The fewest idle pages since the last trim.
  std::size_t idleLow_ = 0;
  double trimmedAt_ = 0;
  /// Pages whose memory the system has back, of slabs still mapped.
  PageList released_;
  Slab* all_ = nullptr;
  std::size_t slabCount_ = 0;
  std::size_t largeBytes_ = 0;
  /// The C library's blocks that Lua shrank to a pooled size when no page could be had: they stay where they are.
  std::vector<std::pair<void*, std::size_t>> adopted_;
};

}  // namespace lua
