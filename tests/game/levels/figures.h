// Whether the people standing in a room leave free every way into a close-up, a scene or a minigame, every way on and
// every place to use something: a figure that stands on one hides it, or takes its press.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/insets.h"
#include "host/object.h"

namespace casebook {

inline const std::string CAST = "assets/levels/common/cast/";

// `object` names an object of the room and gives it by its name.
inline void ExpectNoFigureOverAPlace(const std::string& room,
                                     const std::function<host::Object(const std::string&)>& object) {
  std::vector<std::string> figures;
  std::vector<std::string> places;
  const std::function<void(const std::string&, bool)> walk = [&](const std::string& name, bool input) {
    const host::Object here = object(name);
    if (!here.Visible()) return;
    input = input && here.Input();
    const bool way =
        name.starts_with("gzz_") || name.starts_with("grm_") || name.starts_with("gho_") || name.starts_with("gmg_");
    if (input && (way || name.find("_use_") != std::string::npos)) places.push_back(name);
    if (here.Alpha() > 0 && here.Res().starts_with(CAST)) figures.push_back(name);
    for (const std::string& child : here.Children()) walk(child, input);
  };
  walk(room, true);
  ASSERT_FALSE(places.empty()) << room << " shows no place to press";
  // A place on the figure itself, such as where an item is given to that person, is what the figure shows.
  for (const std::string& figure : figures) {
    const StageBox body(object(figure));
    for (const std::string& place : places) {
      const host::Vec2 middle = object(place).StagePosition();
      const bool on_the_figure =
          middle.x > body.left && middle.x < body.right && middle.y > body.top && middle.y < body.bottom;
      EXPECT_TRUE(on_the_figure || body.Apart(StageBox(object(place))))
          << figure << " stands over " << place << ": " << body.left << " to " << body.right << ", " << body.top
          << " to " << body.bottom << " against " << StageBox(object(place)).left << " to "
          << StageBox(object(place)).right << ", " << StageBox(object(place)).top << " to "
          << StageBox(object(place)).bottom;
    }
  }
}

}  // namespace casebook
