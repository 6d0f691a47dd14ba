// A large picture that is freed gives its memory back to the system, however large the pictures freed before it were:
// the allocator's own rule would have it come from the heap by then, and leave a hole there as it goes.
#include <gmock/gmock.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <iostream>
#include <optional>

#include "desktop/image.h"

namespace desktop {
namespace {

#ifdef __GLIBC__
std::size_t OwnPages() { return mallinfo2().hblkhd; }

// In a process of its own, whose heap has no holes yet that the picture could be taken from, as a game's has when its
// window opens.
void FreeALargePictureAfterALargerOne() {
  KeepPicturesMemoryLean();
  const Size backdrop{1366, 768};
  std::optional<Image> picture(Image(Size{2 * backdrop.width, 2 * backdrop.height}));
  picture.reset();
  const std::size_t before = OwnPages();
  picture.emplace(backdrop);
  const std::size_t held = OwnPages();
  picture.reset();
  const std::size_t after = OwnPages();
  const bool apart = held >= before + static_cast<std::size_t>(backdrop.width) * backdrop.height * 4 && after <= before;
  if (!apart) std::cerr << "pages of their own: " << before << ", " << held << " with the picture, " << after << '\n';
  std::exit(apart ? 0 : 1);
}

TEST(PicturesMemory, ALargePictureFreedAfterALargerOneGoesBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator keeps its own rules, which the process's allocator settings do not reach";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FreeALargePictureAfterALargerOne(), testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace desktop
