#include "host/graph/node_store.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

#include "host/graph/node.h"

namespace host::node_store {
namespace {

// A large page on the machines the game runs on; the blocks begin on one, so that each may be backed by such pages.
constexpr std::size_t BLOCK_BYTES = std::size_t{2} << 20;
constexpr std::size_t SIZE = sizeof(Node);
constexpr std::align_val_t ALIGNMENT{alignof(Node)};
static_assert(SIZE % alignof(Node) == 0 && BLOCK_BYTES % alignof(Node) == 0);

// Under a sanitizer each object comes from the heap, where a use after its deletion is caught.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool KEEPS_BLOCKS = false;
#else
constexpr bool KEEPS_BLOCKS = true;
#endif

struct Free {
  Free* next;
};

// The blocks are never given back: a level that goes leaves its room to the next.
class Store {
 public:
  void* Take() {
    const std::scoped_lock lock(mutex_);
    ++in_use_;
    if (Free* place = free_) {
      free_ = place->next;
      return place;
    }
    if (left_ < SIZE) NewBlock();
    std::byte* place = next_;
    next_ += SIZE;
    left_ -= SIZE;
    return place;
  }

  void Give(void* place) {
    const std::scoped_lock lock(mutex_);
    --in_use_;
    free_ = new (place) Free{free_};
  }

  std::size_t BytesInUse() {
    const std::scoped_lock lock(mutex_);
    return in_use_ * SIZE;
  }

 private:
  void NewBlock() {
    // Twice the block, so that one aligned to a large page lies within; the rest goes back at once.
    void* mapped = mmap(nullptr, 2 * BLOCK_BYTES, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (begin + BLOCK_BYTES - 1) & ~(BLOCK_BYTES - 1);
    if (aligned > begin) munmap(mapped, aligned - begin);
    if (const std::uintptr_t end = aligned + BLOCK_BYTES; end < begin + 2 * BLOCK_BYTES) {
      munmap(reinterpret_cast<void*>(end), begin + 2 * BLOCK_BYTES - end);
    }
    next_ = reinterpret_cast<std::byte*>(aligned);
    left_ = BLOCK_BYTES;
#ifdef MADV_HUGEPAGE
    madvise(next_, BLOCK_BYTES, MADV_HUGEPAGE);  // Only advice: without large pages the block works as well.
#endif
  }

  std::mutex mutex_;
  Free* free_ = nullptr;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t in_use_ = 0;
};

// Never destroyed: objects may outlive every other static.
Store& TheStore() {
  static Store* const store = new Store;
  return *store;
}

}  // namespace

void* Take(std::size_t size) {
  if (!KEEPS_BLOCKS || size != SIZE) return ::operator new(size, ALIGNMENT);
  return TheStore().Take();
}

void Give(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (!KEEPS_BLOCKS || size != SIZE) return ::operator delete(place, ALIGNMENT);
  TheStore().Give(place);
}

std::size_t BytesInUse() { return KEEPS_BLOCKS ? TheStore().BytesInUse() : 0; }

}  // namespace host::node_store
