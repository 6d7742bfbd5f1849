#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace lua {

/// The memory of one Lua state. Blocks of up to `kLargestPooled` bytes are cut from slabs and kept by size once
/// freed, so that the many small blocks which scripts make and drop every frame (records, tables, closures, short
/// strings) come and go without the C library's bookkeeping; larger ones go to the C library. Freed small blocks serve
/// this state alone, and the slabs are given back when it is done. Not for use from several threads.
class BlockPool {
 public:
  static constexpr std::size_t kLargestPooled = 256;

  BlockPool() = default;
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();

  /// As Lua asks it of its allocation function: `oldSize` is the block's exact size (0 for none), and a `size` of 0
  /// frees it. Null when the memory is not there; shrinking never fails.
  void* Resize(void* block, std::size_t oldSize, std::size_t size);

 private:
  static constexpr std::size_t kGrain = 16;
  static constexpr std::size_t kSlabBytes = std::size_t{64} << 10;

  struct FreeBlock {
    FreeBlock* next;
  };

  static bool Pooled(std::size_t size) { return size - 1 < kLargestPooled; }
  /// Sizes that share a class share their blocks. For a pooled size.
  static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGrain; }
  /// The bytes of a block of that class.
  static std::size_t BytesOf(std::size_t size) { return (ClassOf(size) + 1) * kGrain; }

  void* Take(std::size_t size);
  void Give(void* block, std::size_t size);

  std::array<FreeBlock*, kLargestPooled / kGrain> free_{};
  std::vector<void*> slabs_;
  /// The part of the newest slab that no block has been cut from yet.
  std::byte* uncut_ = nullptr;
  std::byte* slabEnd_ = nullptr;
};

}  // namespace lua
