// Whether the people standing in a room leave free every way into a close-up, a scene or a minigame, every way on,
// every place to use something and every thing to take: a figure that stands on one hides it, or takes its press.
// What else the story shows and a person must not hide, such as a statue that comes into play, a room names itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/insets.h"
#include "host/object.h"

namespace casebook {

inline const std::string CAST = "assets/levels/common/cast/";

// A way into a close-up, a scene or a minigame, or on to another room.
inline bool IsWay(const std::string& name) {
  return name.starts_with("gzz_") || name.starts_with("grm_") || name.starts_with("gho_") || name.starts_with("gmg_");
}

// `object` names an object of the room and gives it by its name; `landmarks` are the room's own.
inline void ExpectNoFigureOverAPlace(const std::string& room,
                                     const std::function<host::Object(const std::string&)>& object,
                                     const std::vector<std::string>& landmarks = {}) {
  std::vector<std::string> figures;
  std::vector<std::string> places;
  const std::function<void(const std::string&, bool)> walk = [&](const std::string& name, bool input) {
    const host::Object here = object(name);
    if (!here.Visible()) return;
    input = input && here.Input();
    const bool find = name.starts_with("spr_") && here.Handler(host::Event::Press);
    if (input && (IsWay(name) || find || name.find("_use_") != std::string::npos)) places.push_back(name);
    if (here.Alpha() > 0 && here.Res().starts_with(CAST)) figures.push_back(name);
    for (const std::string& child : here.Children()) walk(child, input);
  };
  walk(room, true);
  ASSERT_FALSE(places.empty()) << room << " shows no place to press";
  const auto expect_apart = [&](const std::string& figure, const StageBox& body, const std::string& place) {
    const StageBox box(object(place));
    EXPECT_TRUE(body.Apart(box)) << figure << " stands over " << place << ": " << body.left << " to " << body.right
                                 << ", " << body.top << " to " << body.bottom << " against " << box.left << " to "
                                 << box.right << ", " << box.top << " to " << box.bottom;
  };
  for (const std::string& figure : figures) {
    const StageBox body(object(figure));
    // A place that lies wholly on the figure, such as where an item is given to that person, is what the figure
    // shows; one that reaches beyond it, as a way in does, is what the figure stands over.
    for (const std::string& place : places) {
      const StageBox box(object(place));
      const bool on_the_figure =
          box.left >= body.left && box.right <= body.right && box.top >= body.top && box.bottom <= body.bottom;
      if (!on_the_figure) expect_apart(figure, body, place);
    }
    for (const std::string& landmark : landmarks) expect_apart(figure, body, landmark);
  }
}

}  // namespace casebook
