// Where the pages of the tutorial stand and what they point at. An arrow points up at angle 0.
#include "game/levels/level1/mod_level1.h"

namespace casebook::level1 {

std::map<std::string, TutorialPage> TutorialPages() {
  constexpr double DOWN = 3.14;
  constexpr double LEFT = 1.57;
  constexpr double RIGHT = -1.57;

  std::map<std::string, TutorialPage> pages;
  const auto page = [&](int number, host::Vec2 box, std::vector<TutorialArrow> arrows = {}) -> TutorialPage& {
    return pages["tutorial_page_" + std::to_string(number)] = {.position = box, .arrows = std::move(arrows)};
  };
  // The counter slides in and out, and takes its arrow along.
  const auto beside_counter = [](const std::string& key) {
    return TutorialArrow{{-80, 0}, RIGHT, "spr_int_button_" + key + "_icon"};
  };

  // Pages that say "open the map" point at its button.
  const TutorialArrow to_map{{0, -80}, DOWN, "int_button_map_impl"};

  page(1, {512, 300}).noskip = true;
  page(2, {560, 240}, {{{-150, 0}, RIGHT, "gzz_palacehall_royalportrait"}});
  page(3, {200, 180}, {{{504, 376}, -2.2}});
  page(4, {700, 300}, {{{-70, 0}, -2.3, "obj_int_button_hint_impl"}});
  page(5, {820, 300}, {{{550, 350}, 1.8}, {{0, -70}, DOWN, "sub_int_inventory_perfume"}});
  // At the drawer, from its right: from above it would end on the code lock that stands on the table over it. It hangs
  // from the desk's way in, which takes the press on the drawer.
  page(6, {640, 300}, {{{86, 14}, LEFT, "gho_palacehall_hermajestydesk"}});
  page(7, {284, 142}, {{{0, -70}, DOWN, "sub_int_inventory_royalcrest"}});
  page(8, {512, 626}, {{{72, 0}, LEFT, "int_button_info_impl"}});
  page(9, {512, 610}, {{{-70, 0}, -2.3, "obj_int_button_skip_impl"}});
  page(10, {512, 400}, {{{0, -70}, DOWN, "sub_int_inventory_strangepaper"}});
  page(11, {822, 300}, {{{550, 350}, 1.8}});
  page(12, {420, 380}, {to_map});
  page(13, {610, 635}, {{{0, 130}, 0, "spr_map_city_royal_palace"}});
  page(16, {402, 142}, {{{360, 632}, DOWN}});
  page(17, {512, 300}, {{{310, 630}, DOWN}});
  // Prizes come at any moment, in a search or a close-up: at the left, under the prize's own card and above the map
  // that the page sends the player to, clear of the right-hand page of an item's search, where new finds come.
  page(18, {284, 312}, {to_map});
  page(19, {330, 300}, {{{0, 70}, 0, "obj_palacehall_collect"}});
  page(20, {560, 420}, {to_map});
  // Below the piano's things and above the bar, over the lid that waits for a key much later.
  page(22, {616, 516}, {{{0, 60}, 0, "spr_piano_collect2_item_4"}});
  page(23, {400, 500}, {beside_counter("collectibles2")});
  page(25, {512, 460}, {{{0, 70}, 0, "obj_chambers_morph"}});
  page(26, {400, 500}, {beside_counter("morph")});
  page(41, {700, 300}, {{{-110, -80}, -2.3, "obj_int_button_portrait"}}).noskip = true;
  page(42, {400, 350}, {{{0, -70}, DOWN, "obj_int_button_skull"}}).noskip = true;
  page(111, {512, 170}, {{{0, -70}, DOWN, "sub_int_inventory_battery"}});
  page(131, {512, 492});
  return pages;
}

}  // namespace casebook::level1
