// Where one frame differs from the frame before: the parts of the target that must be drawn again for it to show.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/draw_calls.h"

namespace desktop {

// A frame's calls as they are drawn, and what each reaches. The reaches are worked out while the textures that the
// calls name are there, so that the frame can be compared with the next one after they have gone.
struct DrawnFrame {
  DrawCalls calls;
  std::vector<DrawCalls::Reach> reaches;
  // Where the damage looks up the calls of the frame before: theirs by their hash, with their indices. Made anew for
  // each frame that follows, in the storage of the one before.
  mutable std::vector<std::pair<std::size_t, std::size_t>> by_hash;
};

// Where one frame differs from the one before. It keeps the storage of its work from one frame to the next.
class Damage {
 public:
  Damage();
  ~Damage();
  // Parts that do not overlap, few of them, empty when the two paint the same pixels. A call is unchanged when the
  // same call, through the same clip, lies in the same order among the unchanged calls of the frame before; the pixels
  // of any other, of this frame or the one before, are changed; but a fill of the same colour that only grew or
  // shrank, between the same unchanged calls, paints as before where both reach. Together the parts hold the whole
  // reach of every call of `now` that touches them and that cannot be cut. Both frames are on the same target. They
  // stand until it is asked again.
  const std::vector<SDL_Rect>& Between(const DrawnFrame& before, const DrawnFrame& now);

 private:
  struct Work;
  std::unique_ptr<Work> work_;
};

// Whether the two paint the same pixels, given the same pixels beneath; of two clips, whether they are the same.
bool SameCall(const DrawCalls::Call& a, const DrawCalls::Call& b);

}  // namespace desktop
