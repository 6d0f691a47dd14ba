// A room of chapter 1 and its close-ups look the same after a load as they did in play: the rows' replayed steps
// rebuild what their live steps made. The walkthrough is played, and at each rest in a room a second game is loaded
// from a copy of its save.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/hub.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/levels.h"
#include "host/assets.h"
#include "host/graph/graph.h"
#include "host/graph/layout.h"
#include "host/graph/sequence.h"
#include "host/graph/spatial.h"
#include "host/profiles.h"
#include "host/scene.h"
#include "playtest/player.h"
#include "playtest/script.h"

namespace casebook {
namespace {

// Sparkles, lights and collectibles come and go by themselves; a close-up's frame is made, and the panel of a search in
// a close-up is filled, as it opens; and Brown stands about the hospital's hall where chance puts him at every visit.
const char* const RESTLESS[]{"_focus",    "int_frame_subroom", "_collect_",
                             "_replace_", "_panel_",           "anm_complexbuilding_brown_"};
const char* const ROOMS[]{"rm_palacehall", "rm_chambers",     "rm_pier",   "rm_complexbuilding",
                          "rm_study",      "rm_townentrance", "rm_street", "rm_shack"};

// What lies beyond this is out of every window.
const host::Rect WIDEST_WINDOW{-171, 0, 1366, 768};

// Far from anything that lights up under the pointer, in the wide window's margin.
const std::string RESTING_POINT = "-150,380";
constexpr double SETTLING_TIME = 5;  // A glimpse has flown by.

// What a player sees of one object. A running animation counts by what it plays, not by where it stands.
struct Seen {
  bool seen = false;
  std::string picture;
  std::string text;
  double alpha = 0;
  host::Vec2 position;
  host::Pose pose;
  std::string playing;

  bool operator==(const Seen& other) const {
    return seen == other.seen && picture == other.picture && text == other.text && alpha == other.alpha &&
           position == other.position && pose.move == other.pose.move && pose.turn == other.pose.turn &&
           pose.grow == other.pose.grow && playing == other.playing;
  }
};

std::string Describe(const Seen& seen) {
  if (!seen.seen) return "not seen";
  std::ostringstream text;
  text << "'" << seen.picture << "' '" << seen.text << "' at " << seen.position.x << " " << seen.position.y
       << ", alpha " << seen.alpha;
  if (!seen.playing.empty()) text << ", playing " << seen.playing;
  text << ", posed " << seen.pose.move.x << " " << seen.pose.move.y << " " << seen.pose.turn << " " << seen.pose.grow;
  return text.str();
}

double Rounded(double value) { return std::round(value * 100) / 100; }
host::Vec2 Rounded(host::Vec2 value) { return {Rounded(value.x), Rounded(value.y)}; }

std::string Contents(const std::string& file_name) {
  std::ifstream file(file_name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The close-ups of the room that can still be opened: those whose gate is there.
std::vector<std::string> OpenableCloseUps(host::Scene& scene, const std::string& room) {
  const std::string key = room.substr(room.find('_') + 1);
  const std::string data = Contents("assets/levels/level1/" + room + "/mod_" + key + ".xml");
  std::vector<std::string> close_ups;
  const std::regex gate(R"x(<gate from="(\w+)" to="(\w+)")x");
  for (auto match = std::sregex_iterator(data.begin(), data.end(), gate); match != std::sregex_iterator(); ++match) {
    const std::string gate_name = "gzz_" + (*match)[1].str() + "_" + (*match)[2].str();
    if (scene[gate_name].Exists()) close_ups.push_back("zz_" + (*match)[2].str());
  }
  return close_ups;
}

struct Around {
  bool on_stage = true;  // A close-up lies around (0, 0) until it opens.
  bool visible = true;
  double alpha = 1;
};

void Look(host::Scene& scene, const std::string& name, const std::string& key, Around around,
          std::map<std::string, Seen>& look);

// An object without a name goes by its place in the tree, since the number in the name that it is given may change.
void LookUnder(host::Scene& scene, const std::string& name, const std::string& key, Around around,
               std::map<std::string, Seen>& look) {
  std::map<std::string, int> unnamed;
  for (const std::string& child : scene[name].Children()) {
    if (!child.starts_with('#')) {
      Look(scene, child, child, around, look);
      continue;
    }
    const std::string where = child.substr(child.find('@'));
    Look(scene, child, key + "/" + where + "." + std::to_string(unnamed[where]++), around, look);
  }
}

void Look(host::Scene& scene, const std::string& name, const std::string& key, Around around,
          std::map<std::string, Seen>& look) {
  const host::Object object = scene[name];
  for (const char* restless : RESTLESS) {
    if (name.find(restless) != std::string::npos) return;
  }
  if (object.GetKind() == host::Kind::Particles) return;
  const host::Node& node = *scene.graph().Find(name);
  const host::Layout& layout = scene.graph().layout;
  const host::Pose pose = layout.PoseOf(node);
  around = {around.on_stage, around.visible && object.Visible(), around.alpha * object.Alpha() * pose.fade};
  if (!around.visible || Rounded(around.alpha) == 0 || object.Scale().x == 0 || object.Scale().y == 0) return;
  // Where a glimpse waits for its moment, out of sight.
  if (around.on_stage && IsEmpty(Intersection(Bounds(layout.Extent(node).Corners()), WIDEST_WINDOW))) return;
  const host::Picture* picture = layout.PictureOf(node);
  Seen seen{
      .seen = true, .picture = picture ? picture->path : "", .text = object.Text(), .alpha = Rounded(around.alpha)};
  seen.position = Rounded(object.Position());
  if (object.Playing()) {
    seen.playing = object.Sequence();
  } else {
    seen.pose = {Rounded(pose.move), Rounded(pose.turn), Rounded(pose.grow), 1};
  }
  if (!seen.picture.empty() || !seen.text.empty()) look[key] = seen;
  LookUnder(scene, name, key, around, look);
}

// The room on screen and what its close-ups hold, once the pointer has left whatever it lit.
std::map<std::string, Seen> LookOfRoom(playtest::Player& player) {
  playtest::Script(player).RunLine("move " + RESTING_POINT);
  player.Wait(SETTLING_TIME);
  host::Scene& scene = player.engine().scene;
  const std::string room = player.hub().room.GetCurrentRoom();
  std::map<std::string, Seen> look;
  // An open close-up hangs in the room for a moment; what it holds counts, not where it hangs.
  for (const std::string& close_up : OpenableCloseUps(scene, room)) {
    LookUnder(scene, close_up, close_up, {.on_stage = false}, look);
  }
  LookUnder(scene, room, room, {}, look);
  return look;
}

void Compare(const std::string& room, const std::map<std::string, Seen>& in_play,
             const std::map<std::string, Seen>& after_load) {
  for (const auto& [name, seen] : in_play) {
    const auto loaded = after_load.find(name);
    const Seen& then = loaded == after_load.end() ? Seen{} : loaded->second;
    if (then != seen) {
      ADD_FAILURE() << room << ": " << name << " is " << Describe(then) << " after a load, but " << Describe(seen)
                    << " in play";
    }
  }
  for (const auto& [name, seen] : after_load) {
    if (!in_play.contains(name) && seen.seen) ADD_FAILURE() << room << ": " << name << " is seen only after a load";
  }
}

class LookAfterLoadTest : public GameTest {
 protected:
  // Line by line, so that each arrival in a room can be looked at.
  void Walk(playtest::Script& script, const std::filesystem::path& file) {
    std::istringstream lines(Contents(file));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("include ")) {
        Walk(script, (file.parent_path() / line.substr(std::strlen("include "))).lexically_normal());
        continue;
      }
      script.RunLine(line);
      // At the first moment of rest in each room that it comes to, and whenever it has left a close-up or an item.
      const bool looking_closer = cmn().subroom.IsInSubRoom() || !cmn().interface.GetCurrentInv().empty();
      looked_closer_ = looked_closer_ || looking_closer;
      if (looking_closer || (cmn().room.GetCurrentRoom() == last_room_ && !looked_closer_)) continue;
      player().WaitFor([this]() -> std::string {
        return cmn().room.IsSwitching() || Object("obj_int_lock").Input() ? "the game is busy" : "";
      });
      const std::string room = cmn().room.GetCurrentRoom();
      last_room_ = room;
      looked_closer_ = false;
      if (room.starts_with("rm_") && cmn().level.Name() == "level1") {
        SCOPED_TRACE(file.string() + ": " + line);
        Compare(room);
        looked_at_.insert(room);
      }
    }
  }

  // With the same save, in a second game, so that the walkthrough goes on undisturbed.
  void Compare(const std::string& room) {
    SCOPED_TRACE("at rest in " + room + " at " + std::to_string(player().Time()) + " s");
    const std::map<std::string, Seen> in_play = LookOfRoom(player());
    engine().Run([this] { engine().profiles.Save(); });
    const std::filesystem::path copy = options.data_dir + "-copy";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(options.data_dir, copy, std::filesystem::copy_options::recursive);
    host::Options second = options;
    second.data_dir = copy;
    playtest::Player loaded(second, Levels());
    playtest::Script(loaded).RunFile("tests/walkthroughs/continue.play");
    ASSERT_EQ(loaded.hub().room.GetCurrentRoom(), room);
    casebook::Compare(room, in_play, LookOfRoom(loaded));
  }

  std::string last_room_;
  bool looked_closer_ = false;
  std::set<std::string> looked_at_;
};

TEST_F(LookAfterLoadTest, EveryRoomLooksAfterALoadAsItDidInPlay) {
  levels = Levels();
  Launch();
  playtest::Script script(player());
  Walk(script, "tests/walkthroughs/level1.play");
  EXPECT_EQ(looked_at_.size(), std::size(ROOMS));
}

}  // namespace
}  // namespace casebook
