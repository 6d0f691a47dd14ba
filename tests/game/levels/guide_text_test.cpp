// The strategy guide speaks of the game as the player meets it: each item that a chapter's page names in capitals is
// an item of that chapter, called as the bar calls it, and each place that a step begins with ("Courtyard: ...") is
// a room, close-up, scene or puzzle of that chapter, called as its pop-up calls it, or one of its items.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/assets.h"
#include "host/guide.h"

namespace casebook {
namespace {

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(Lower(text));
  return {std::istream_iterator<std::string>(in), {}};
}

// One word in the singular and the other in the plural counts as the same word: the guide names one swan of the
// bar's "Swans", and one half of its "Cryptex halves".
bool SameWord(const std::string& one, const std::string& many) {
  if (one == many || one + "s" == many || one + "es" == many) return true;
  const std::string stem = one.substr(0, one.size() - 1);
  return (one.ends_with('y') && stem + "ies" == many) || (one.ends_with('f') && stem + "ves" == many);
}

// The game's name may go on after a comma ("Black swan, gold collar"); the guide may stop there.
bool SameName(const std::string& guide, std::string game) {
  game = game.substr(0, game.find(','));
  const std::vector<std::string> ours = Words(guide);
  const std::vector<std::string> theirs = Words(game);
  return std::ranges::equal(
      ours, theirs, [](const std::string& a, const std::string& b) { return SameWord(a, b) || SameWord(b, a); });
}

std::string Read(const std::string& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The lines of the ids that match, from every table of the folder.
std::vector<std::string> Lines(const std::string& folder, const std::regex& id) {
  std::vector<std::string> lines;
  const std::regex line(R"re(<s id="([^"]+)">([^<]*)</s>)re");
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    const std::string content = Read(file.path().string());
    for (std::sregex_iterator match(content.begin(), content.end(), line), end; match != end; ++match) {
      if (std::regex_match((*match)[1].str(), id)) lines.push_back((*match)[2]);
    }
  }
  return lines;
}

struct Chapter {
  std::vector<std::string> items;
  std::vector<std::string> places;  // Rooms, close-ups, scenes and puzzles.
};

// The level of a chapter's pages, by their header: "Chapter 2: ..." is level2's, "Bonus chapter: ..." levelext's.
std::string Level(const std::string& header) {
  std::smatch number;
  if (std::regex_match(header, number, std::regex("Chapter ([0-9]+):.*"))) return "level" + number[1].str();
  return header.starts_with("Bonus chapter:") ? "levelext" : "";
}

// What the game calls the things of a chapter's level: its items, its rooms in the table of places, and whatever
// else of its own has a pop-up. The bonus chapter's rooms have a table of their own, whose ids end in "_ce".
Chapter Names(const std::string& level) {
  Chapter chapter{.items = Lines("assets/strings/" + level, std::regex("pop_inv_.+")),
                  .places = Lines("assets/strings/" + level, std::regex("pop_(?!inv_).+"))};
  const bool bonus = level == "levelext";
  std::set<std::string> rooms;
  for (const auto& entry : std::filesystem::directory_iterator("assets/levels/" + level)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("rm_")) rooms.insert("pop_" + name.substr(3) + (bonus ? "_ce" : ""));
  }
  const std::string places = Read(bonus ? "assets/strings_ce/levels/places.xml" : "assets/strings/levels/places.xml");
  const std::regex line(R"re(<s id="([^"]+)">([^<]*)</s>)re");
  for (std::sregex_iterator match(places.begin(), places.end(), line), end; match != end; ++match) {
    if (rooms.contains((*match)[1])) chapter.places.push_back((*match)[2]);
  }
  return chapter;
}

bool Names(const std::vector<std::string>& names, const std::string& guide) {
  return std::ranges::any_of(names, [&](const std::string& name) { return SameName(guide, name); });
}

std::vector<std::string> Steps(const std::string& text) {
  std::vector<std::string> steps;
  for (std::size_t start = 0, end; start <= text.size(); start = end + 4) {
    end = std::min(text.find("&nl&", start), text.size());
    steps.push_back(text.substr(start, end - start));
  }
  return steps;
}

TEST(GuideTextTest, NamesTheItemsAndPlacesOfEachChapterAsTheGameDoes) {
  const host::Assets assets({"assets"});
  const host::Guide guide = host::ReadGuide(assets, "assets/interface/guide/guide.xml").value();
  // A run of capitals with a word of two letters or more: "MONOGRAM T", "AZAZEL'S BRACELET"; not "R X X".
  const std::regex item(R"(\b[A-Z][A-Z']*(?:[ -][A-Z][A-Z']*)*\b)");
  const std::regex word("[A-Z']{2,}");
  // Up to four words that open a step or a sentence, and a colon: "Hole in the floor: ...".
  const std::regex place(R"((?:^|\. )([A-Z][A-Za-z']*(?: [A-Za-z']+){0,3}): )");
  const std::string lead_in = "From the start";  // The guide's own opening of a row of moves.
  std::set<std::string> levels;
  for (const host::Guide::Chapter& chapter : guide.chapters) {
    const std::string level = Level(chapter.header);
    if (level.empty()) continue;
    levels.insert(level);
    const Chapter names = Names(level);
    ASSERT_FALSE(names.items.empty()) << chapter.header;
    for (const host::Guide::Page& page : chapter.pages) {
      for (const std::string& step : Steps(page.text)) {
        for (std::sregex_iterator match(step.begin(), step.end(), item), end; match != end; ++match) {
          const std::string name = match->str();
          if (!std::regex_search(name, word)) continue;
          EXPECT_TRUE(Names(names.items, name)) << chapter.header << ": no item is called " << name << "\n" << step;
        }
        for (std::sregex_iterator match(step.begin(), step.end(), place), end; match != end; ++match) {
          const std::string name = (*match)[1];
          if (name == lead_in) continue;
          EXPECT_TRUE(Names(names.places, name) || Names(names.items, name))
              << chapter.header << ": nothing is called " << name << "\n"
              << step;
        }
      }
    }
  }
  EXPECT_EQ(levels, (std::set<std::string>{"level1", "level2", "level3", "levelext"}));
}

}  // namespace
}  // namespace casebook
