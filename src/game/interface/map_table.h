// Every room and city that the map shows.
#pragma once

#include <array>

namespace casebook {

// Screens 1 to 3 are the chapters' maps. The bonus chapter has a paper map, without cities.
inline constexpr int PAPER_SCREEN = 4;

// An aggregate filled by position, so the order of the members matters. A row that leaves out the
// third value gets the empty city, as the paper map's rows do.
struct MapRoom {
  const char* key;  // The room's name without "rm_".
  int screen;
  const char* city = "";
};

// Each key stands in one row only, so a key alone finds its room: study is on screen 1 and study2
// on screen 2. The length is deduced, so a new row needs no count changed.
inline constexpr auto MAP_ROOMS = std::to_array<MapRoom>({
    {"palacehall", 1, "royal_palace"},
    {"chambers", 1, "royal_palace"},
    {"pier", 1, "raincliff"},
    {"complexbuilding", 1, "raincliff"},
    {"study", 1, "raincliff"},
    {"townentrance", 1, "black_isle"},
    {"street", 1, "black_isle"},
    {"shack", 1, "black_isle"},

    {"study2", 2, "raincliff_lvl2"},
    {"hut2", 2, "black_isle_lvl2"},
    {"greenhouse", 2, "black_isle_lvl2"},
    {"outsidehotel", 2, "freedom_hotel"},
    {"secondfloor", 2, "freedom_hotel"},
    {"distortedhall", 2, "freedom_hotel"},
    {"terribleroom", 2, "freedom_hotel"},

    {"entrancetoheadquarters", 3, "ka_headquarters_lvl3"},
    {"courtyard", 3, "ka_headquarters_lvl3"},
    {"shadestudy", 3, "ka_headquarters_lvl3"},
    {"storage", 3, "ka_headquarters_lvl3"},
    {"raincliffsquare", 3, "raincliff_lvl3"},
    {"drugstore", 3, "raincliff_lvl3"},
    {"backstreet", 3, "raincliff_lvl3"},

    {"porch_ext", PAPER_SCREEN},
    {"jamescar_ext", PAPER_SCREEN},
    {"livingroom_ext", PAPER_SCREEN},
    {"garden_ext", PAPER_SCREEN},
    {"kitchen_ext", PAPER_SCREEN},
    {"attic_ext", PAPER_SCREEN},
    {"backyard_ext", PAPER_SCREEN},
});

// Holds each city named in MAP_ROOMS once; a new city there has to be added here by hand. The
// elements are plain character pointers, so == between two of them compares addresses, not text.
inline constexpr std::array MAP_CITIES{"black_isle",     "raincliff",     "royal_palace",   "black_isle_lvl2",
                                       "raincliff_lvl2", "freedom_hotel", "raincliff_lvl3", "ka_headquarters_lvl3"};

}  // namespace casebook
