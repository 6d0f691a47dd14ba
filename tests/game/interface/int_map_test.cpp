/*
 * Plays the chapter map through its buttons and checks where a click leads, which places are lit
 * or marked, and what closing leaves behind. The fixture adds a bare room for each entry of the
 * map table, and its helpers for opening the map, opening a city and closing the map each end in
 * an expect step, so the next step starts from a known state. Tests report visits, locks and
 * events directly to the game's rules, then read the outcome from scene objects, the pointer's hit
 * test and the sound channel.
 */
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/port_tables.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/interface/map_table.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/map_rules.h"
#include "game/rules/progress.h"
#include "host/inspector.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class MapTest : public GameTest {
 protected:
  MapTest() {
    profile.gamemode = GameMode::Advanced;
    // This event is the one that the test of the lit cities marks as done midway.
    AddEvents({"opn_hut2"});
    // The rooms are bare, but the touch adaptations know their gates by name.
    std::string content = R"(<area at="512 384" size="1366 768"/>)";
    // The rooms are added before a test picks its chapter, so each one lists the gates and
    // highlights of all three chapters as absent.
    for (const char* chapter : {"level1", "level2", "levelext"}) {
      for (const GateLight& light : GetCurListGates(chapter)) {
        content += "<absent names='" + light.Gate() + ' ' + light.Highlight() + "'/>";
      }
    }
    for (const MapRoom& room : MAP_ROOMS) AddRoom(std::string("rm_") + room.key, content);
  }

  // The player ends up in the last of them.
  void Visit(const std::vector<std::string>& keys) {
    // Each key is only reported as visited; the one real room change is to the last. The list must
    // not be empty, because back() on an empty vector is undefined.
    for (const std::string& key : keys) cmn().map.VisitMapRoom(key);
    Goto("rm_" + keys.back());
  }

  // Ends once the map takes input, so a caller can click on it straight away.
  void OpenMap() { Play("click obj_int_button_map_button \n expect int_map_impl.input true"); }
  void OpenCity(const std::string& city) {
    Play("click spr_map_city_" + city + "\n expect spr_map_city_" + city + "_big.input true");
  }
  // Needs a map with no city open: with one open, the first click on this button only collapses
  // the city and the map stays.
  void CloseMap() { Play("click obj_map_btn_close \n expect int_map_impl.shown false"); }

  // The rest of the name of everything with that prefix that the pointer can reach.
  std::vector<std::string> Reachable(const std::string& prefix) {
    // Names come in the inspector's order with the prefix cut off, so spr_map_city_raincliff
    // yields raincliff for the prefix spr_map_city_.
    std::vector<std::string> keys;
    for (const auto& target : host::Inspector(engine()).Targets()) {
      if (target.name.starts_with(prefix)) keys.push_back(target.name.substr(prefix.size()));
    }
    return keys;
  }
};

TEST_F(MapTest, TravelsToEveryRoom) {
  StartMenu();
  for (const MapRoom& room : MAP_ROOMS) {
    const std::string level = room.screen == PAPER_SCREEN ? "levelext" : "level1";
    // Enters a level only when the next room belongs to the other one, so neighbouring rooms of
    // one chapter share a session.
    if (cmn().level.Name() != level) Enter(level);
    cmn().map.VisitMapRoom(room.key);
    OpenMap();
    // Rooms on the paper screen are clicked directly; the others can be clicked only after their
    // city is opened.
    if (room.screen != PAPER_SCREEN) OpenCity(room.city);
    Play("expect obj_map_marker_player.shown true");
    Play("click spr_map_screen_" + std::to_string(room.screen) + '_' + room.key + "\n expect room rm_" + room.key);
    EXPECT_FALSE(cmn().interface.IsInMap());
  }
}

TEST_F(MapTest, LightsOnlyTheCitiesWithinReach) {
  Start("level2");
  const struct {
    const char* room;
    bool hut_seen;
    std::vector<std::string> lit;
  } cases[] = {
      {"study2", false, {"raincliff_lvl2"}},
      {"greenhouse", false, {"raincliff_lvl2", "black_isle_lvl2"}},
      {"study2", true, {"raincliff_lvl2", "black_isle_lvl2"}},
      {"secondfloor", true, {"freedom_hotel"}},
      {"pier", true, {"raincliff"}},
  };
  for (const auto& test : cases) {
    // Nothing undoes the event, so the cases that need it unseen must come first. The first and
    // third cases share a room and differ only in this event, which adds black_isle_lvl2.
    if (test.hut_seen) cmn().progress.SetEventDone("opn_hut2");
    cmn().map.VisitMapRoom(test.room);
    OpenMap();
    EXPECT_THAT(Reachable("spr_map_city_"), UnorderedElementsAreArray(test.lit)) << test.room;
    // The arrow hangs on a city object, and 13 is the length of spr_map_city_, so the parent
    // spr_map_city_raincliff leaves raincliff. A parent name shorter than that would make substr
    // throw.
    EXPECT_THAT(test.lit, testing::Contains(Object("spr_map_arrow").Parent().substr(13)));
    CloseMap();
  }
}

// After the story hands the play to another detective, the mark of the player's room and the legend show whoever is
// played now.
TEST_F(MapTest, ThePlayerIsMarkedByTheDetectiveInPlay) {
  Start();
  Visit({"pier"});
  for (const auto& [agent, face] : std::vector<std::pair<int, std::string>>{{1, "agent"}, {3, "zada"}, {2, "james"}}) {
    // Changed while the map is closed, so each opening has to pick up the new face.
    cmn().ox_global.Common().currentagent = agent;
    OpenMap();
    for (const char* sign : {"spr_map_marker_player_face", "spr_map_player_face"}) {
      EXPECT_EQ(Object(sign).Res(), "assets/interface/resources/dialog_portrait/" + face) << sign;
    }
    EXPECT_EQ(Object("obj_map_marker_player").Parent(), "obj_map_marker_screen_1_pier");
    CloseMap();
  }
}

TEST_F(MapTest, MarkersShowVisitsLocksAndTasks) {
  plan.events.push_back({"get_rope", "rm_pier", std::vector<std::string>{}});
  // The hint ties the task to rm_pier, which is what gives the pier its task marker.
  OnInit([](Hub& cmn) { cmn.hints.Set("get_rope", {.type = HintType::Get, .room = "rm_pier"}); });
  Start();
  Visit({"pier", "complexbuilding"});
  cmn().map.VisitMapRoom("hall");  // Not on the map, so the player stays put.
  cmn().map.LockMapRoom("pier", true);
  OpenMap();
  OpenCity("raincliff");
  EXPECT_THAT(Reachable("spr_map_screen_1_"), ElementsAre("complexbuilding"));
  // The pier is visited but locked: it shows the blocked marker, neither its off picture nor its
  // task marker, and takes no click. The unvisited study shows its off picture. The close button
  // here collapses only the city.
  Play(R"(now expect obj_map_marker_blocked_screen_1_pier.shown true
          now expect obj_map_marker_task_screen_1_pier.shown false
          now expect spr_map_screen_1_pier_off.shown false
          now expect spr_map_screen_1_study_off.shown true
          now expect obj_map_marker_player.parent obj_map_marker_screen_1_complexbuilding
          click obj_map_btn_close
          expect spr_map_city_raincliff_big.input false)");
  EXPECT_TRUE(cmn().interface.IsInMap());
  CloseMap();

  cmn().map.LockMapRoom("pier", false);
  OpenMap();
  OpenCity("raincliff");
  Play(R"(now expect obj_map_marker_blocked_screen_1_pier.shown false
          now expect obj_map_marker_task_screen_1_pier.shown true)");
  // Drops the calls gathered so far, so the check below sees only those of the next click. The
  // player already stands in complexbuilding, so choosing it must run none.
  TakeCalls();
  Play("click spr_map_screen_1_complexbuilding \n wait 2");
  EXPECT_THAT(TakeCalls(), testing::IsEmpty());

  OpenMap();  // The city that was left open has collapsed.
  EXPECT_THAT(Reachable("spr_map_screen_"), testing::IsEmpty());
  CloseMap();
}

// The map is built as it first opens, with the visits and locks that the load's events reported before, object for
// object as a map that was built beforehand shows them.
TEST_F(MapTest, AMapBuiltAsItFirstOpensShowsWhatWasReportedBefore) {
  const auto tree = [this] {
    std::vector<std::string> rows;
    // Walks the tree with an explicit stack. Each row holds name, parent, three flags and alpha,
    // so a moved, hidden or faded object makes the lists differ.
    for (std::vector<std::string> names{"int_map"}; !names.empty();) {
      const host::Object object = Object(names.back());
      names.pop_back();
      for (const std::string& child : object.Children()) names.push_back(child);
      // A made-up name is numbered as the objects are made.
      const auto unnumbered = [](const std::string& name) {
        // Turns #12@name into #@name; otherwise the two maps would differ by their numbering
        // alone.
        return std::regex_replace(name, std::regex("^#[0-9]+@"), "#@");
      };
      rows.push_back(unnumbered(object.Name()) + ' ' + unnumbered(object.Parent()) + ' ' +
                     std::to_string(object.Visible()) + std::to_string(object.Active()) +
                     std::to_string(object.Input()) + ' ' + std::to_string(object.Alpha()));
    }
    return rows;
  };
  const auto report = [this] {
    for (const char* key : {"pier", "complexbuilding"}) cmn().map.VisitMapRoom(key);
    cmn().map.LockMapRoom("pier", true);
    cmn().interface.ActiveTaskRoom("complexbuilding", true);
  };
  Start();
  EXPECT_FALSE(Object("int_map_impl").Exists());
  report();
  OpenMap();
  const std::vector<std::string> built_late = tree();
  CloseMap();

  // The second round opens and closes the map before the report, so these visits and locks reach a
  // map that already exists.
  Enter("level1");
  OpenMap();
  CloseMap();
  report();
  OpenMap();
  // Two nearly empty trees would compare equal and prove nothing, so the test stops here unless
  // the walk found a full map.
  ASSERT_GT(built_late.size(), 100U);
  EXPECT_EQ(tree(), built_late);
}

TEST_F(MapTest, APressLightsOneRoomForTwoSeconds) {
  Start("levelext");
  Visit({"porch_ext", "garden_ext"});
  OpenMap();
  // The pointer leaves the porch before the release, since a click on a room would travel there.
  // The second press puts the first light out at once; its own still burns after 1.8 seconds and
  // is out after 2.1.
  Play(R"(move spr_map_screen_4_porch_ext
          press
          expect txt_int_popup.text_id pop_porch_ext_ce
          now expect spr_map_screen_4_porch_ext_on.alpha 1
          move 512,200
          release
          move spr_map_screen_4_garden_ext
          press
          now expect spr_map_screen_4_porch_ext_on.alpha 0
          wait 1.8
          now expect spr_map_screen_4_garden_ext_on.alpha 1
          wait 0.3
          now expect spr_map_screen_4_garden_ext_on.alpha 0)");
}

TEST_F(MapTest, ClosingDuringTheOpeningLeavesNothingLockedOrStale) {
  options.platform = "android";
  Start();
  Visit({"pier"});
  cmn().audio.EnvPlay({"waves"});
  OpenMap();
  CloseMap();
  // The sound differs from the one playing at the earlier opening, so bringing back an old copy
  // would show up as waves.
  cmn().audio.EnvPlay({"wind"});
  const std::string room_area = engine().pointer.HitTest({512, 384});

  // Goes back 0.1 seconds into the opening, without waiting for the map to take input as OpenMap
  // does.
  Play("click obj_int_button_map_button \n wait 0.1 \n back \n wait 0.4");
  EXPECT_FALSE(cmn().interface.IsInMap() || cmn().interface.IsLocked());
  EXPECT_EQ(engine().pointer.HitTest({512, 384}), room_area);
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("wind"));
  OpenMap();
}

TEST_F(MapTest, ClosingSwallowsClicksOnlyWhileItFades) {
  Start();
  Visit({"pier"});
  cmn().audio.EnvPlay({"waves"});
  OpenMap();
  // Silences the channel while the map is up, so waves can return only if closing restores what
  // played at the opening.
  cmn().audio.EnvPlay({});
  // A bare click, because CloseMap would wait until the fade is over and miss the moment when the
  // map still catches clicks.
  Play("click obj_map_btn_close");
  EXPECT_EQ(engine().pointer.HitTest({512, 384}), "int_map_input");
  Wait(0.4);
  // What lies under the pointer now is the area that the fixture's constructor put into each room.
  EXPECT_EQ(Object(engine().pointer.HitTest({512, 384})).Parent(), "rm_pier");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("waves"));
}

TEST_F(MapTest, ABonusButtonLeadsToItsRoomWithoutRecordingIt) {
  Start();
  Visit({"pier"});
  OpenMap();
  Play("click obj_map_btn_bonus_collectibles2 \n expect room rm_collectibles2 \n expect int_map_impl.shown false");
  // The player is in the bonus room by now, yet the recorded room is still the one visited before.
  EXPECT_EQ(cmn().room.GetRecordedRoom(), "rm_pier");
}

TEST_F(MapTest, TheStandardEditionHasNoBonusButtons) {
  options.edition = host::Edition::Standard;
  Start();
  OpenMap();  // Before any visit, too.
  EXPECT_THAT(Reachable("obj_map_btn_"), ElementsAre("close"));
}

}  // namespace
}  // namespace casebook
