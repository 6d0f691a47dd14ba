// Whether the heads-up display, and the people who stand in a room, leave free whatever a place asks the player to
// press, at the widths of a window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/hud/mod_interface.h"
#include "game/levels/dims.h"
#include "game/levels/figures.h"
#include "game/levels/insets.h"
#include "game/levels/name_label.h"
#include "host/scene.h"

namespace casebook {

inline constexpr int HEADS_UP_WIDTHS[]{1366, 1024};

// A room as a save at an event shows it, and the close-ups to open there.
struct HeadsUpPlace {
  std::string room, first_event;
  std::vector<std::string> close_ups;
};

// `Base` is a `GameTest` whose place is on screen, in a window of the width given.
template <class Base>
class HeadsUpCheck : public Base {
 protected:
  // A narration line of the most rows that the chapter has, which each close-up shows on top: the bar, at its tallest,
  // must leave free whatever the close-up asks for, its close button too. Empty for none.
  std::string tallest_line;
  // The close-ups that come to rest low, over the bar, where the chapter's design puts them.
  std::vector<std::string> resting_over_the_bar;

  void ExpectNothingUnderTheDisplay(const std::string& place, int width) {
    std::vector<std::string> asked;
    std::vector<std::string> clutter;
    CollectAskedFor(place, asked, clutter);
    ASSERT_FALSE(asked.empty());
    std::vector<std::string> shown;
    std::vector<std::string> drawn;
    CollectShown(host::INTERFACE_LAYER, shown, drawn);
    const double left = host::STAGE_CENTRE.x - width / 2.0;
    const auto in_window = [&](const std::string& name) {
      const double x = this->Object(name).StagePosition().x;
      return x > left && x < left + width;
    };
    std::erase_if(shown, std::not_fn(in_window));
    std::erase_if(drawn, std::not_fn(in_window));
    std::erase_if(clutter, std::not_fn(in_window));
    for (const std::string& thing : asked) {
      EXPECT_TRUE(in_window(thing)) << thing << " lies outside the window";
      for (const std::string& part : shown) {
        EXPECT_FALSE(this->Object(thing).Intersects(part)) << thing << " lies under " << part;
      }
    }
    for (const std::string& thing : clutter) {
      for (const std::string& part : drawn) {
        EXPECT_FALSE(this->Object(thing).Intersects(part)) << thing << " lies under " << part;
      }
    }
  }

  // What the place draws as the story goes on, such as a figure that has moved, is seen whole, with whatever it
  // holds: no drawn part of the display lies over it.
  void ExpectDrawnClearOfTheDisplay(const std::string& thing, int width) {
    ASSERT_TRUE(this->Object(thing).Visible() && this->Object(thing).Alpha() > 0) << thing << " is not drawn";
    std::vector<std::string> shown;
    std::vector<std::string> drawn;
    CollectShown(host::INTERFACE_LAYER, shown, drawn);
    std::vector<std::string> parts;
    std::vector<std::string> its_drawn;
    CollectShown(thing, parts, its_drawn);
    const double left = host::STAGE_CENTRE.x - width / 2.0;
    for (const std::string& part : drawn) {
      const double x = this->Object(part).StagePosition().x;
      if (x <= left || x >= left + width) continue;
      for (const std::string& own : its_drawn) {
        EXPECT_FALSE(this->Object(own).Intersects(part)) << own << " lies under " << part;
      }
    }
  }

  // The display sits beside an open close-up, never on it: what the close-up covers stays under it, the display's own
  // pieces too, but for the buttons of a puzzle that the close-up holds. A frameless close-up has no edge to keep
  // clear.
  void ExpectNothingOverTheFrame(const std::string& close_up, int width) {
    const std::string frame = "grd_int_frame_subroom_" + close_up;
    if (!this->Object(frame).Exists() || !this->Object(frame).Visible()) return;
    if (std::ranges::count(resting_over_the_bar, close_up) > 0) return;
    std::vector<std::string> shown;
    std::vector<std::string> drawn;
    CollectShown(host::INTERFACE_LAYER, shown, drawn);
    const double left = host::STAGE_CENTRE.x - width / 2.0;
    for (const std::string& part : drawn) {
      const double x = this->Object(part).StagePosition().x;
      if (x <= left || x >= left + width || PuzzleButton(part)) continue;
      EXPECT_FALSE(this->Object(part).Intersects(frame)) << part << " lies over the frame of " << close_up;
    }
  }

  // Each scene at each width: `enter` brings the player into it, from a fresh save.
  void ExpectNothingUnderTheDisplayOf(const std::vector<std::string>& scenes,
                                      const std::function<void(const std::string&)>& enter) {
    for (const int width : HEADS_UP_WIDTHS) {
      for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene + " at the width " + std::to_string(width));
        this->profile = {};
        this->options.window_width = width;
        enter(scene);
        this->Wait(2);
        ExpectNothingUnderTheDisplay("ho_" + scene, width);
      }
    }
  }

  // Each place at each width: `start` brings the player into its room, from a fresh save at its event.
  void ExpectNothingUnderTheDisplayAt(const std::vector<HeadsUpPlace>& places,
                                      const std::function<void(const HeadsUpPlace&)>& start) {
    for (const int width : HEADS_UP_WIDTHS) {
      for (const HeadsUpPlace& place : places) {
        SCOPED_TRACE(place.room + " at " + place.first_event + " at the width " + std::to_string(width));
        this->profile = {};
        this->options.window_width = width;
        start(place);
        this->Wait(2);
        ExpectNothingUnderTheDisplay(place.room, width);
        ExpectNoFigureOverAPlace(place.room, [this](const std::string& name) { return this->Object(name); });
        ExpectNoWayUnderTheNameLabel(this->cmn(), place.room, [this](double seconds) { this->Wait(seconds); });
        const std::string stem = place.room.substr(3);
        for (const std::string& close_up : place.close_ups) {
          SCOPED_TRACE(close_up);
          this->Play("click gzz_" + stem + "_" + close_up + " \n wait 1.5");
          ExpectNothingUnderTheDisplay("zz_" + close_up, width);
          ExpectNothingOverTheFrame("zz_" + close_up, width);
          ExpectNothingBrightAboveADim([this](const std::string& name) { return this->Object(name); }, width);
          ExpectTheCountersBesideTheFrame("zz_" + close_up, width);
          if (!tallest_line.empty()) ExpectNothingUnderTheBar("zz_" + close_up);
          this->Play("click obj_int_frame_subroom_button_zz_" + close_up + " \n wait 1");
        }
      }
    }
  }

 private:
  // A find in a close-up slides its counter in at the window's right edge, alone, for a few seconds: it stands
  // beside the close-up's frame, whole in the window.
  void ExpectTheCountersBesideTheFrame(const std::string& close_up, int width) {
    const std::string frame = "grd_int_frame_subroom_" + close_up;
    if (!this->Object(frame).Visible() || std::ranges::count(resting_over_the_bar, close_up) > 0) return;
    using Counter = CollectionOperations::Counter;
    for (const Counter counter : {Counter::Collectibles, Counter::Collectibles2, Counter::Morph}) {
      this->cmn().interface.ShowFound(counter, 1);
    }
    this->Wait(1);
    const double right = host::STAGE_CENTRE.x + width / 2.0;
    for (const char* face :
         {"spr_int_button_collectibles_face", "spr_int_button_collectibles2_face", "spr_int_button_morph_face"}) {
      if (!this->Object(face).Exists() || !this->Object(face).Visible()) continue;
      EXPECT_FALSE(this->Object(face).Intersects(frame)) << face << " lies over the frame of " << close_up;
      const StageBox box(this->Object(face));
      EXPECT_LE(box.right, right) << face << " runs out of the window";
    }
    this->Wait(4.5);  // They slide out again.
  }

  void ExpectNothingUnderTheBar(const std::string& place) {
    this->cmn().interface.BBTShow(tallest_line);
    this->Wait(1);
    std::vector<std::string> asked;
    std::vector<std::string> clutter;
    CollectAskedFor(place, asked, clutter);
    for (const std::string& thing : asked) {
      EXPECT_FALSE(this->Object(thing).Intersects("anm_int_blackbartext"))
          << thing << " lies under the narration's bar";
    }
    this->cmn().interface.BBTHide();
    this->Wait(1);
  }

  // Wider than this, a shown object is a blocker or a curtain, not a part of the display.
  static constexpr double CURTAIN_WIDTH = 900;

  // What the place asks for: whatever can be pressed or dragged, now or later, but the big view of a note, which
  // opens over everything, and an area as wide as a curtain, which answers a press anywhere in the room while the
  // display stands over it. And the clutter of a search, which should be seen whole, so as not to be taken for a find.
  void CollectAskedFor(const std::string& name, std::vector<std::string>& asked, std::vector<std::string>& clutter) {
    const host::Object object = this->Object(name);
    const bool pressed = object.Handler(host::Event::Press) || object.Handler(host::Event::DragStart);
    const bool curtain =
        object.GetKind() == host::Kind::Area && object.DrawnSize().x * object.Scale().x >= CURTAIN_WIDTH;
    if ((pressed || object.Draggable()) && !name.ends_with("_big") && !curtain) asked.push_back(name);
    if (object.Res().find("/clutter/") != std::string::npos) clutter.push_back(name);
    for (const std::string& child : object.Children()) CollectAskedFor(child, asked, clutter);
  }

  // The parts of the display that are shown now, and those of them that draw something.
  void CollectShown(const std::string& name, std::vector<std::string>& shown, std::vector<std::string>& drawn) {
    const host::Object object = this->Object(name);
    if (!object.Visible() || object.Alpha() == 0 || !Stays(name)) return;
    const host::Vec2 size = object.DrawnSize();
    if (size.x > 0 && size.y > 0 && size.x * object.Scale().x < CURTAIN_WIDTH) {
      shown.push_back(name);
      if (object.GetKind() != host::Kind::Area) drawn.push_back(name);
    }
    for (const std::string& child : object.Children()) CollectShown(child, shown, drawn);
  }

  static bool PuzzleButton(const std::string& name) {
    return name.find("int_button_skip") != std::string::npos || name.find("int_button_reset") != std::string::npos ||
           name.find("int_button_info") != std::string::npos;
  }

  // The display is the widgets that stay: the narration's bar and the pop-ups come and go.
  static bool Stays(const std::string& name) {
    return !name.starts_with("int_blackbartext") && !name.starts_with("int_popup") &&
           !name.starts_with("int_achievements");
  }
};

}  // namespace casebook
