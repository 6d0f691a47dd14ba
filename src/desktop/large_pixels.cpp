/*
 * Keeps one block of four-byte pixels, rows packed without padding, and copies parts of it to a
 * surface. On Linux the block is mapped directly and aligned for large pages; elsewhere it comes
 * from the heap, and Release must match whichever was used.
 */
#include "desktop/large_pixels.h"

#include <cstdint>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace desktop {
namespace {

#ifdef __linux__
constexpr std::size_t LARGE_PAGE = std::size_t{2} << 20;
#endif

}  // namespace

bool LargePixels::Resize(Size size) {
  // The old block goes first, so the two never take up memory together, and any failure below
  // leaves the object empty.
  Release();
  const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * 4;
  if (bytes == 0) return false;
#ifdef __linux__
  // Mapped with a large page's worth to spare, so that the pixels can begin on one; the rest goes back at once.
  const std::size_t rounded = (bytes + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
  // For 1920 x 1080, 8294400 bytes round up to four large pages, and five are mapped.
  void* mapped = mmap(nullptr, rounded + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return false;
  const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
  // The mask works because a large page is a power of two. Starting 1 MiB past a boundary, 1 MiB
  // is cut off in front and 1 MiB behind.
  const std::uintptr_t aligned = (begin + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
  if (aligned > begin) munmap(mapped, aligned - begin);
  if (const std::uintptr_t end = aligned + rounded; end < begin + rounded + LARGE_PAGE) {
    munmap(reinterpret_cast<void*>(end), begin + rounded + LARGE_PAGE - end);
  }
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);  // Only advice: small pages work as well.
#endif
  pixels_ = reinterpret_cast<Uint32*>(aligned);
  // The rounded length, since Release must unmap all that was kept.
  bytes_ = rounded;
#else
  pixels_ = new (std::nothrow) Uint32[bytes / 4];
  if (!pixels_) return false;
  bytes_ = bytes;
#endif
  size_ = size;
  return true;
}

void LargePixels::Release() {
  if (!pixels_) return;
#ifdef __linux__
  munmap(pixels_, bytes_);
#else
  delete[] pixels_;
#endif
  pixels_ = nullptr;
  bytes_ = 0;
  size_ = {0, 0};
}

void LargePixels::CopyTo(SDL_Surface* surface, const SDL_Rect& area) const {
  const SDL_Rect whole{0, 0, size_.width, size_.height};
  SDL_Rect shown;
  // Clipped to this picture, so an area reaching over its edge reads nothing outside; the surface
  // itself is not checked.
  if (!pixels_ || !SDL_IntersectRect(&area, &whole, &shown)) return;
  const std::size_t bytes = static_cast<std::size_t>(shown.w) * 4;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    // The surface's rows may be padded, so its own pitch counts there.
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch + shown.x * 4,
                pixels_ + static_cast<std::ptrdiff_t>(y) * size_.width + shown.x, bytes);
  }
}

}  // namespace desktop
