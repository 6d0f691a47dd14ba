// What an object covers on the stage, and whether a bubble that pops out of a close-up opens inside the close-up's
// frame and covers none of the things that lie in the close-up beside it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/object.h"

namespace casebook {

// What an object covers on the stage, as drawn.
struct StageBox {
  double left, top, right, bottom;

  explicit StageBox(const host::Object& object) : StageBox(object, object.Scale()) {}
  // At the scale at which it is drawn, its own and that of the groups it lies in.
  StageBox(const host::Object& object, host::Vec2 scale) {
    const host::Vec2 middle = object.StagePosition();
    const host::Vec2 half{object.DrawnSize().x * scale.x / 2, object.DrawnSize().y * scale.y / 2};
    *this = {middle.x - half.x, middle.y - half.y, middle.x + half.x, middle.y + half.y};
  }
  StageBox(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

  bool Apart(const StageBox& other) const {
    return other.right <= left || other.left >= right || other.bottom <= top || other.top >= bottom;
  }
};

struct InsetCase {
  std::string before;  // The save holds every event ahead of this one.
  std::string room;
  std::string gate;
  std::string close_up;
  std::string inset;
  std::vector<std::string> beside;  // What lies in the close-up around the bubble, and must stay in sight.
};

// `Base` is a chapter's test whose `StartAt(event, room)` starts in the room from the save at that event.
template <class Base>
class InsetsCheck : public Base, public testing::WithParamInterface<InsetCase> {
 protected:
  host::Vec2 DrawnScale(const std::string& name) {
    host::Vec2 scale{1, 1};
    for (std::string at = name; !at.empty(); at = this->Object(at).Parent()) {
      const host::Vec2 own = this->Object(at).Scale();
      scale = {scale.x * own.x, scale.y * own.y};
    }
    return scale;
  }

  // What a group draws, part by part: a group has no size of its own, and holds what it holds, groups within it too.
  std::vector<StageBox> Parts(const std::string& group) {
    std::vector<StageBox> parts;
    for (const std::string& child : this->Object(group).Children()) {
      if (this->Object(child).DrawnSize().x == 0) {
        const std::vector<StageBox> inner = Parts(child);
        parts.insert(parts.end(), inner.begin(), inner.end());
      } else {
        parts.emplace_back(this->Object(child), DrawnScale(child));
      }
    }
    return parts;
  }

  // All that the group covers, in one box.
  StageBox Covered(const std::string& group) {
    StageBox box{1e9, 1e9, -1e9, -1e9};
    for (const StageBox& one : Parts(group)) {
      box = {std::min(box.left, one.left), std::min(box.top, one.top), std::max(box.right, one.right),
             std::max(box.bottom, one.bottom)};
    }
    return box;
  }

  // As it pops out, frame by frame, it grows in the place where it opens, not out of a point across the close-up:
  // its middle never leaves the place that it covers once open.
  void ExpectTheBubbleToGrowWhereItOpens() {
    const InsetCase& inset = this->GetParam();
    this->StartAt(inset.before, inset.room);
    this->Play("click " + inset.gate + " \n expect " + inset.inset + ".alpha 0");
    std::vector<host::Vec2> middles;
    for (int frame = 0; frame < 200 && this->Object(inset.inset).Alpha() < 1; ++frame) {
      this->Play("wait 0.02");
      if (this->Object(inset.inset).Scale().x <= 0) continue;
      const StageBox bubble = Covered(inset.inset);
      middles.push_back({(bubble.left + bubble.right) / 2, (bubble.top + bubble.bottom) / 2});
    }
    this->Play("expect obj_int_lock.input false \n wait 0.5");
    const StageBox open = Covered(inset.inset);
    ASSERT_FALSE(middles.empty()) << inset.inset << " never grew";
    for (const host::Vec2 middle : middles) {
      EXPECT_TRUE(middle.x >= open.left && middle.x <= open.right && middle.y >= open.top && middle.y <= open.bottom)
          << inset.inset << " grows out of " << middle.x << ", " << middle.y
          << ", outside where it opens: " << open.left << ", " << open.top << " to " << open.right << ", "
          << open.bottom;
    }
  }

  void ExpectTheBubbleInsideItsFrameAndClearOfWhatIsBeside() {
    const InsetCase& inset = this->GetParam();
    this->StartAt(inset.before, inset.room);
    this->Play("click " + inset.gate + " \n expect " + inset.inset +
               ".alpha 1 \n expect obj_int_lock.input false \n wait 0.5");

    const StageBox bubble = Covered(inset.inset);
    // Its rim keeps apart from the close-up's frame, so as not to be read as lying over it.
    constexpr double CLEAR_OF_THE_FRAME = 12;
    const StageBox frame(this->Object(inset.close_up));
    EXPECT_GE(bubble.left, frame.left + CLEAR_OF_THE_FRAME);
    EXPECT_GE(bubble.top, frame.top + CLEAR_OF_THE_FRAME);
    EXPECT_LE(bubble.right, frame.right - CLEAR_OF_THE_FRAME);
    EXPECT_LE(bubble.bottom, frame.bottom - CLEAR_OF_THE_FRAME);
    // Part by part, so that the point of a bubble that reaches to what it shows is not taken for a box as wide.
    for (const std::string& thing : inset.beside) {
      for (const StageBox& part : Parts(inset.inset)) {
        EXPECT_TRUE(part.Apart(StageBox(this->Object(thing)))) << thing << " lies under " << inset.inset;
      }
    }
  }
};

}  // namespace casebook
