#pragma once

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace lua {

/// The memory of one Lua state. Blocks of up to `kLargestPooled` bytes are cut from slabs, one size class to a slab,
/// and kept by size once freed, so that the many small blocks which scripts make and drop every frame (records,
/// tables, closures, short strings) come and go without the C library's bookkeeping; larger ones go to the C library.
/// A slab that no block uses any more stays ready for any class, and goes back to the system once a trim period has
/// passed in which it was not needed. Not for use from several threads.
class BlockPool {
 public:
  static constexpr std::size_t kLargestPooled = 256;
  static constexpr std::size_t kSlabBytes = std::size_t{64} << 10;

  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  /// As Lua asks it of its allocation function: `oldSize` is the block's exact size (0 for none), and a `size` of 0
  /// frees it. Null when the memory is not there; shrinking never fails.
  void* Resize(void* block, std::size_t oldSize, std::size_t size);

  /// The bytes held for blocks: slabs, and the C library's blocks that are too large for them.
  std::size_t heldBytes() const { return slabCount_ * kSlabBytes + largeBytes_; }

 private:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kClasses = kLargestPooled / kGrain;
  /// How many slabs become empty in a trim period.
  static constexpr std::size_t kTrimPeriod = 32;

  struct FreeBlock {
    FreeBlock* next;
  };
  struct Slab;

  static bool Pooled(std::size_t size) { return size - 1 < kLargestPooled; }
  /// Sizes that share a class share their blocks. For a pooled size.
  static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }

  void* Take(std::size_t size);
  void Give(void* block, std::size_t size);
  void* ResizeLarge(void* block, std::size_t oldSize, std::size_t size);
  void GiveLarge(void* block, std::size_t size);
  /// Where `block` lies among the adopted blocks, or their end.
  std::vector<std::pair<void*, std::size_t>>::iterator FindAdopted(void* block);
  Slab* NewSlab(std::size_t sizeClass);
  void Release(Slab& slab);
  /// Adds a slab to its class's open slabs, or takes it out.
  void Open(Slab& slab);
  void Close(Slab& slab);
  /// Keeps a slab that has just become empty among the idle ones.
  void Retire(Slab& slab);
  /// An idle slab made ready for blocks of a class, or null when there is none.
  Slab* Reuse(std::size_t sizeClass);
  /// Gives back the idle slabs that no class took since the last time.
  void Trim();

  /// For each class, the slabs in use that have room for another block.
  std::array<Slab*, kClasses> open_{};
  /// Empty slabs, the last emptied first.
  Slab* idle_ = nullptr;
  Slab* idleTail_ = nullptr;
  std::size_t idleCount_ = 0;
  /// The fewest idle slabs since the last trim.
  std::size_t idleLow_ = 0;
  std::size_t retiredSinceTrim_ = 0;
  Slab* all_ = nullptr;
  std::size_t slabCount_ = 0;
  std::size_t largeBytes_ = 0;
  /// The C library's blocks that Lua shrank to a pooled size when no slab could be had: they stay where they are.
  std::vector<std::pair<void*, std::size_t>> adopted_;
};

}  // namespace lua
