// Whether the label that names what lies under the pointer leaves free every way of a place, and every place to use
// an item: it comes up at the bottom centre, whatever lies there, and is as wide as the name that it shows.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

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

// The name that the label shows while the item that goes to a place to use it is carried there: it comes up as the
// item is taken from the bar. Empty when the place does not say its item by a name that the texts know.
inline std::string CarriedName(Hub& cmn, const std::string& use_place) {
  std::string item = use_place.substr(use_place.find("_use_") + std::size("_use_") - 1);
  // A second place of an item's use is numbered.
  if (const size_t last = item.find_last_of('_');
      last != std::string::npos && item.find_first_not_of("0123456789", last + 1) == std::string::npos) {
    if (!cmn.engine.texts.Has("pop_inv_" + item)) item.resize(last);
  }
  for (const std::string& id : {"pop_inv_" + item, "pop_inv_" + item + "_ce"}) {
    if (cmn.engine.texts.Has(id)) return id;
  }
  return {};
}

// The place is on screen. `wait` lets game time pass while the label comes up. The label leaves in view each way and
// each person, which it names when the pointer is there, at its widest, and each place to use an item, at the width of
// that item's name.
inline void ExpectNoWayUnderTheNameLabel(Hub& cmn, const std::string& place, const std::function<void(double)>& wait) {
  constexpr double COMING_UP = 0.6;  // Its delay and its growing.
  std::vector<std::string> named;
  std::vector<std::string> uses;
  const std::function<void(const std::string&)> walk = [&](const std::string& object) {
    const host::Object here = cmn.scene[object];
    // Also one that is hidden yet: it will open where it lies.
    if (here.Handler(host::Event::Press)) {
      if (IsWay(object) || object.find("_person_") != std::string::npos) named.push_back(object);
      if (object.find("_use_") != std::string::npos) uses.push_back(object);
    }
    for (const std::string& child : here.Children()) walk(child);
  };
  walk(place);
  const auto expect_clear = [&](const std::vector<std::string>& objects, const std::string& name) {
    cmn.interface.PopupShow(name);
    wait(COMING_UP);
    for (const std::string& object : objects) {
      for (const char* part : {"grd_int_popup", "txt_int_popup"}) {
        EXPECT_FALSE(cmn.scene[object].Intersects(part))
            << object << " lies under the name label, as wide as \"" << name << "\"";
      }
    }
    cmn.interface.PopupHide();
    wait(COMING_UP);
  };
  const std::string widest = WidestName(cmn);
  ASSERT_FALSE(widest.empty());
  expect_clear(named, widest);
  for (const std::string& use : uses) {
    const std::string name = CarriedName(cmn, use);
    expect_clear({use}, name.empty() ? widest : name);
  }
}

}  // namespace casebook
