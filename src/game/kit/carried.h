// A thing of a scene that the pointer carries to a place, as it carries an item of the bar: held by the button, or
// taken up by a click and put down by the next.
#pragma once

#include "host/geometry.h"
#include "host/object.h"

namespace casebook {

class Hub;

class Carried {
 public:
  Carried(Hub& cmn, host::Object thing) : cmn_(cmn), thing_(thing) {}

  // At its drag start. In hand it grows a little, sits under the pointer and the cursor gives way to it, so that it is
  // seen to be carried even while the pointer rests, as after a click.
  void TakeUp();
  // At its drop, before the drop is judged: its own size and the cursor come back. False for a thing put down where
  // it was taken up, which is put back, not used wrongly.
  bool PutDown();

 private:
  Hub& cmn_;
  host::Object thing_;
  host::Vec2 size_{1, 1};
  host::Vec2 taken_at_;
  bool in_hand_ = false;
};

}  // namespace casebook
