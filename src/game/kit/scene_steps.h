// The steps that change scene objects.
#pragma once

#include <optional>
#include <vector>

#include "game/kit/steps.h"
#include "host/object.h"

namespace casebook {

// One change, made to every object that it is called with: `Delete("spr_a", "spr_b")`.
class Change {
 public:
  using Apply = void (*)(const host::Object&);
  constexpr explicit Change(Apply apply) : apply_(apply) {}

  template <class... Object>
  Step operator()(Object... objects) const {
    return Of({NameView(objects)...});
  }

 private:
  Step Of(Names objects) const;

  Apply apply_;
};

extern const Change Delete;
extern const Change Show, Hide;            // Visible or not.
extern const Change Input, NoInput;        //
extern const Change Activate, Deactivate;  //
extern const Change Reveal, Conceal;       // Visible and input together.
extern const Change Enable;                // Visible, input and active together.
extern const Change Opaque, Transparent;   // Alpha 1 or 0.
extern const Change Rewind, ToEnd;         // The first or the last frame.
extern const Change Restore, Settle;       // The same, and alpha 1.
extern const Change Resume, Pause;         // Playing or not.
extern const Change Blacken, Whiten;       // The colour.
// Gives a picture ("spr_statue_petrol") its input, and starts its sparkle ("gfx_statue_petrol").
Step Takeable(Names pictures);
template <class... Picture>
Step Takeable(Picture... pictures) {
  return Takeable({NameView(pictures)...});
}

Step Swap(NameView out, NameView in);  // Alpha 0 for the one, 1 for the other.
Step Frame(NameView object, int frame);
Step Res(NameView object, NameView path);
Step Set(NameView object, host::Property property, double value);
Step MoveTo(NameView object, host::Vec2 position);
Step Attach(NameView object, NameView parent);
Step Depth(NameView object, double depth);

// These hold until the animation has ended. On an object that is gone they go on at once, so that no lock stays on.
Step Play(NameView object, NameView sequence);
Step SwapAndPlay(NameView still, NameView object, NameView sequence);
Step PlayAndVanish(NameView object, NameView sequence);  // It is seen only while it plays.
// The same in place of the stills, which are back once it has ended.
Step PlayInstead(Names stills, NameView object, NameView sequence);
Step Video(NameView object);
Step Animate(NameView object, host::Property property, std::vector<host::Key> keys);
Step Animate(NameView object, host::Pair pair, std::vector<host::PairKey> keys);
Step Fade(NameView object, double from, double to, double time, host::Curve curve = {});
Step CrossFade(NameView out, NameView in, double time, host::Curve curve = {});
Step Glide(NameView object, host::Vec2 from, host::Vec2 to, double time, host::Curve curve = {});
Step Rotate(NameView object, double from, double to, double time, host::Curve curve = {});
// Brings an object in to where it stands: from an angle (0 is from above), or without one in place.
Step FlyIn(NameView object, std::optional<double> angle = {});
// Zooms the room on screen in, for as long as the steps take, and out again.
Step ZoomIn(double scale, host::Vec2 position, const Steps& steps);

// These do not hold.
Step Start(NameView object, NameView sequence);
Step StartVideo(NameView object);

}  // namespace casebook
