// Tells which cursor the X server shows, as a script that drives the window from outside sees it: one line with the
// cursor's size, its hot spot and a digest of its pixels. Two cursors that look alike give the same line. A test tool,
// not a part of the game.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// FNV-1a over the colour of each pixel, which the library hands over in the low 32 bits of a long.
std::uint64_t Digest(const XFixesCursorImage& image) {
  constexpr std::uint64_t OFFSET = 14695981039346656037ULL;
  constexpr std::uint64_t PRIME = 1099511628211ULL;
  constexpr int BYTES_OF_A_PIXEL = 4;
  constexpr int BITS_OF_A_BYTE = 8;
  std::uint64_t digest = OFFSET;
  const long count = static_cast<long>(image.width) * image.height;
  for (long i = 0; i < count; ++i) {
    const auto pixel = static_cast<std::uint32_t>(image.pixels[i]);
    for (int byte = 0; byte < BYTES_OF_A_PIXEL; ++byte) {
      digest = (digest ^ ((pixel >> (byte * BITS_OF_A_BYTE)) & 0xFFU)) * PRIME;
    }
  }
  return digest;
}

}  // namespace

int main() {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::fprintf(stderr, "cursor_shape: no X display to ask\n");
    return 1;
  }
  int event_base = 0;
  int error_base = 0;
  if (!XFixesQueryExtension(display.get(), &event_base, &error_base)) {
    std::fprintf(stderr, "cursor_shape: the X server cannot show its cursor\n");
    return 1;
  }
  const std::unique_ptr<XFixesCursorImage, int (*)(void*)> image(XFixesGetCursorImage(display.get()), XFree);
  if (!image) {
    std::fprintf(stderr, "cursor_shape: the X server gave no cursor\n");
    return 1;
  }
  std::printf("%ux%u hot %u,%u pixels %016llx\n", image->width, image->height, image->xhot, image->yhot,
              static_cast<unsigned long long>(Digest(*image)));
  return 0;
}
