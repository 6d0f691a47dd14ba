// Whether the label that names what lies under the pointer leaves free every way of a place: it comes up at the
// bottom centre, whatever lies there, and is as wide as the name that it shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include "game/framework/hub.h"
#include "game/hud/mod_interface.h"
#include "game/levels/figures.h"
#include "host/engine.h"
#include "host/object.h"
#include "host/texts.h"

namespace casebook {

// The widest of the names that the label shows, those of places and of items, as the game's texts give them.
inline std::string WidestName(Hub& cmn) {
  static std::string widest;
  if (!widest.empty()) return widest;
  const host::Object text = cmn.scene["txt_int_popup"];
  const std::string before = text.TextId();
  const std::regex name_id(R"(id="(pop_[^"]+)\")");
  double width = 0;
  for (const char* folder : {"assets/strings", "assets/strings_ce"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (!file.is_regular_file()) continue;
      std::ifstream in(file.path());
      const std::string content{std::istreambuf_iterator<char>(in), {}};
      for (std::sregex_iterator match(content.begin(), content.end(), name_id), end; match != end; ++match) {
        const std::string id = (*match)[1];
        if (!cmn.engine.texts.Has(id)) continue;
        const double drawn = text.SetTextId(id).DrawnSize().x;
        if (drawn <= width) continue;
        width = drawn;
        widest = id;
      }
    }
  }
  text.SetTextId(before);
  return widest;
}

// The place is on screen. `wait` lets game time pass while the label comes up.
inline void ExpectNoWayUnderTheNameLabel(Hub& cmn, const std::string& place, const std::function<void(double)>& wait) {
  constexpr double COMING_UP = 0.6;  // Its delay and its growing.
  const std::string name = WidestName(cmn);
  ASSERT_FALSE(name.empty());
  cmn.interface.PopupShow(name);
  wait(COMING_UP);
  const std::function<void(const std::string&)> walk = [&](const std::string& object) {
    const host::Object here = cmn.scene[object];
    // Also a way that is hidden yet: it will open where it lies.
    if (IsWay(object) && here.Handler(host::Event::Press)) {
      for (const char* part : {"grd_int_popup", "txt_int_popup"}) {
        EXPECT_FALSE(here.Intersects(part)) << object << " lies under the name label, as wide as \"" << name << "\"";
      }
    }
    for (const std::string& child : here.Children()) walk(child);
  };
  walk(place);
  cmn.interface.PopupHide();
  wait(COMING_UP);
}

}  // namespace casebook
