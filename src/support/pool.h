// Room for values of one size, cut from blocks that hold many of them. Values that a pass over the whole deck walks
// one after another, such as its slides, then lie side by side rather than each among what was allocated with it,
// and a large deck's walk stays within few pages and cache lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <utility>

namespace korvelin {

// Whether the shared values of a type are kept side by side (see support/shared.h). A type says so beside its
// definition.
template <class T>
inline constexpr bool kept_together = false;

namespace detail {

// Under the address sanitizer every value is an allocation of its own, so that a use after its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool pools_in_use = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool pools_in_use = false;
#else
inline constexpr bool pools_in_use = true;
#endif
#else
inline constexpr bool pools_in_use = true;
#endif

// A block is aligned to its size, so a room finds its block by its address. Rooms are taken from the blocks that have
// free ones, the last freed first; a block whose rooms are all free again goes back to the heap, but for one kept in
// reserve, so that a value made and dropped over and over does not take and return a block each time.
template <std::size_t Size, std::size_t Align>
class Pool {
 public:
  static void* take() {
    Pool& pool = instance();
    const std::lock_guard lock(pool.mutex_);
    Block* block = pool.open_ ? pool.open_ : pool.new_block();
    Room* room = block->free;
    block->free = room->next;
    ++block->used;
    if (!block->free) pool.close(*block);
    return room;
  }

  static void give(void* place) noexcept {
    Pool& pool = instance();
    const std::lock_guard lock(pool.mutex_);
    Room* room = static_cast<Room*>(place);
    Block* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(place) & ~(block_size - 1));
    if (!block->free) pool.open(*block);
    room->next = block->free;
    block->free = room;
    if (--block->used == 0) pool.release(*block);
  }

  // Blocks that hold a value, or have held one and are kept in reserve.
  static std::size_t blocks_held() {
    Pool& pool = instance();
    const std::lock_guard lock(pool.mutex_);
    return pool.blocks_ + (pool.spare_ ? 1 : 0);
  }

 private:
  union Room {
    Room* next;
    alignas(Align) std::byte bytes[Size];
  };
  struct Block {
    Room* free = nullptr;
    std::size_t used = 0;
    Block* previous = nullptr;  // among the blocks with free rooms
    Block* next = nullptr;
  };

  static constexpr std::size_t block_size = 64 * 1024;
  static constexpr std::size_t first_room = (sizeof(Block) + alignof(Room) - 1) / alignof(Room) * alignof(Room);
  static constexpr std::size_t rooms_per_block = (block_size - first_room) / sizeof(Room);
  static_assert(rooms_per_block >= 16, "a pool is for small values");

  // Never destroyed, since values in static storage may end after it would.
  static Pool& instance() {
    static Pool* const pool = new Pool;
    return *pool;
  }

  Block* new_block() {
    void* memory = std::exchange(spare_, nullptr);
    if (!memory && posix_memalign(&memory, block_size, block_size) != 0) throw std::bad_alloc();
    ++blocks_;
    Block* block = new (memory) Block;
    Room* rooms = reinterpret_cast<Room*>(static_cast<std::byte*>(memory) + first_room);
    for (std::size_t i = rooms_per_block; i-- > 0;) {
      rooms[i].next = block->free;
      block->free = &rooms[i];
    }
    open(*block);
    return block;
  }

  void open(Block& block) {
    block.previous = nullptr;
    block.next = open_;
    if (open_) open_->previous = &block;
    open_ = &block;
  }

  void close(Block& block) {
    (block.previous ? block.previous->next : open_) = block.next;
    if (block.next) block.next->previous = block.previous;
  }

  void release(Block& block) {
    close(block);
    block.~Block();
    --blocks_;
    if (spare_) {
      std::free(&block);
    } else {
      spare_ = &block;
    }
  }

  std::mutex mutex_;
  Block* open_ = nullptr;   // blocks with a free room, the one last opened first
  void* spare_ = nullptr;   // an empty block kept in reserve
  std::size_t blocks_ = 0;  // in use, the spare one not counted
};

}  // namespace detail
}  // namespace korvelin
