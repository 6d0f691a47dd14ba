// Every level's data is whole, also where no walkthrough looks: no text id and no plain card can reach the screen.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/fixture/game_test.h"
#include "game/framework/collection_records.h"
#include "game/framework/hub.h"
#include "game/framework/level.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/framework/progress_record.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_taskpanel.h"
#include "game/levels/dims.h"
#include "game/levels/heads_up.h"
#include "game/levels/levels.h"
#include "game/levels/name_label.h"
#include "game/rules/cursors.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/gates.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "host/assets.h"
#include "host/inspector.h"
#include "host/pointer.h"
#include "host/texts.h"

namespace casebook {
namespace {

std::vector<std::string> LevelNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Levels()) names.push_back(name);
  return names;
}

class LevelDataTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    levels = FixtureLevels(plan);  // Their menu has no intro to sit through.
    (*levels)[GetParam()] = Levels().at(GetParam());
    GetParam() == MENU_LEVEL ? StartMenu() : Start(GetParam());
  }

  std::vector<host::Inspector::Content> Contents() { return host::Inspector(engine()).Contents(); }

  // The text is only asked for when the pop-up comes up, and one that is missing then fails the test.
  void CallUpName(const std::string& object, host::Event event) {
    constexpr double POPUP_DELAY = 0.4;
    if (const host::Callback handler = Object(object).Handler(event)) engine().Run(handler);
    Wait(POPUP_DELAY);
  }
};

TEST_P(LevelDataTest, EveryObjectHasItsTextsAndPictures) {
  cmn().interface.MapShow();  // The map is made as it first opens.
  for (const host::Inspector::Content& object : Contents()) {
    for (const std::string& id : object.text_ids) {
      EXPECT_TRUE(engine().texts.Has(id)) << object.name << " lacks the text " << id;
    }
    for (const std::string& path : object.pictures) {
      EXPECT_FALSE(engine().assets.FallsBackToCard(path)) << object.name << " lacks the picture " << path;
    }
  }
}

// A film with a caption shows a picture of what its caption tells, not a black frame under the words.
TEST_P(LevelDataTest, EveryCaptionedFilmShowsAPicture) {
  for (const host::Inspector::Content& object : Contents()) {
    const bool captioned =
        std::ranges::any_of(object.text_ids, [](const std::string& id) { return id.starts_with("sub_"); });
    if (object.name.starts_with("vid_") && captioned) {
      EXPECT_FALSE(object.pictures.empty()) << object.name << " shows only its caption";
    }
  }
}

TEST_P(LevelDataTest, EveryGateHasItsPopUp) {
  for (const host::Inspector::Content& object : Contents()) {
    for (const char* prefix : {"grm_", "gzz_", "gho_", "gmg_"}) {
      if (object.name.starts_with(prefix)) CallUpName(object.name, host::Event::Enter);
    }
  }
  EXPECT_THAT(Take(Kind::UnknownText), testing::IsEmpty());
}

TEST_P(LevelDataTest, EveryTaskOfAListSceneHasItsText) {
  for (const ModuleRow& room : cmn().game.rooms) {
    const std::string& place = room.name;
    if (!place.starts_with("ho_")) continue;
    Goto(place);
    Wait(1);
    if (!Try("now expect obj_int_taskpanel.shown true")) continue;  // The scene has a display of its own.
    const std::vector<std::string> ids = cmn().interface.Find<TaskPanel>()->TaskIds();
    EXPECT_FALSE(ids.empty()) << place;
    for (const std::string& id : ids) EXPECT_TRUE(engine().texts.Has(id)) << id;
  }
}

// A won scene's card names what it gives by the item's name in the bar, as a small search's card does.
TEST_P(LevelDataTest, EveryHiddenObjectSceneOfTheStoryNamesItsReward) {
  if (cmn().ox_global.currentprogress == ProgressType::Scr) GTEST_SKIP() << "a replay gives nothing";
  for (const ModuleRow& room : cmn().game.rooms) {
    if (!room.name.starts_with("ho_")) continue;
    const std::string& reward = cmn().game.relations[room.name].reward;
    EXPECT_TRUE(reward.starts_with("inv_")) << room.name << " names no item";
    EXPECT_TRUE(engine().texts.Has(cmn().gates.NameId(reward))) << room.name << " gives " << reward;
  }
}

// Where a dialogue shows the name plates of several characters, each stands apart with the lip-sync videos of what it
// says, so that the one who speaks a phrase is lit and the others stand back.
TEST_P(LevelDataTest, EveryDialogueOfSeveralKnowsWhoSpeaksEachPhrase) {
  const std::function<int(const std::string&)> plates = [&](const std::string& name) {
    int count = Object(name).TextId().starts_with("str_character_") ? 1 : 0;
    for (const std::string& child : Object(name).Children()) count += plates(child);
    return count;
  };
  for (const host::Inspector::Content& object : Contents()) {
    if (!object.name.starts_with("dlg_")) continue;
    const std::string id = object.name.substr(std::size("dlg_") - 1);
    const std::vector<std::string> cast = Object("obj_" + id + "_characters").Children();
    int all = 0;
    for (const std::string& character : cast) {
      EXPECT_LE(plates(character), 1) << object.name << " shows two names on one of its characters";
      all += plates(character);
    }
    if (all < 2) continue;
    for (int phrase = 1; engine().texts.Has("str_" + id + "_" + std::to_string(phrase)); ++phrase) {
      const std::string video = "vid_" + id + "_" + std::to_string(phrase);
      EXPECT_THAT(cast, testing::Contains(Object(video).Parent())) << video << " says who speaks";
    }
  }
}

// The label that names what is under the pointer comes up at the bottom centre of every room, scene, minigame and
// close-up, over whatever lies there.
TEST_P(LevelDataTest, EveryWayLiesClearOfTheNameLabel) {
  if (!Object("int_popup").Exists()) GTEST_SKIP() << "the level names nothing under the pointer";
  const auto wait = [this](double seconds) { Wait(seconds); };
  std::vector<std::string> gates;
  const std::function<void(const std::string&)> collect = [&](const std::string& name) {
    if (name.starts_with("gzz_") && Object(name).Handler(host::Event::Press)) gates.push_back(name);
    for (const std::string& child : Object(name).Children()) collect(child);
  };
  for (const ModuleRow& room : cmn().game.rooms) {
    SCOPED_TRACE(room.name);
    Goto(room.name);
    Wait(1);
    ExpectNoWayUnderTheNameLabel(cmn(), room.name, wait);
    gates.clear();
    collect(room.name);
    for (const std::string& gate : gates) {
      SCOPED_TRACE(gate);
      engine().Run(Object(gate).Handler(host::Event::Press));
      Wait(2);
      const std::string close_up = cmn().subroom.GetCurrentSubRoom();
      if (!close_up.empty()) ExpectNoWayUnderTheNameLabel(cmn(), close_up, wait);
      cmn().subroom.CloseSubRoomAll();
      Wait(1);
    }
  }
}

// An item close-up's way out lies just under the bottom centre, where names come up: a name at its widest stays
// clear of it in every item close-up, and so does the name of the item itself, and each comes up inside the panel's
// frame, whose inner line runs 10.5 above the panel's bottom edge, not over it.
TEST_P(LevelDataTest, EveryItemCloseUpKeepsItsWayOutClearOfTheNameLabel) {
  const std::string holder = GetParam() + "_inv_deploy";
  if (!Object("int_popup").Exists() || !Object(holder).Exists()) GTEST_SKIP() << "the level has no item close-ups";
  constexpr double COMING_UP = 0.6;    // The label's delay and its growing.
  constexpr double FRAME_LINE = 10.5;  // The panel's inner frame line, above its bottom edge.
  const std::vector<std::string> views = Object(holder).Children();
  ASSERT_FALSE(views.empty());
  for (const std::string& view : views) {
    SCOPED_TRACE(view);
    const std::string item = "inv_" + view.substr(std::size("deploy_inv_") - 1);
    cmn().deploy.ShowDeployInv(item);
    Wait(1);
    ASSERT_EQ(cmn().interface.GetCurrentInv(), view);
    std::vector<std::string> names{WidestName(cmn())};
    if (engine().texts.Has("pop_" + item)) names.push_back("pop_" + item);
    for (const std::string& name : names) {
      cmn().interface.PopupShow(name);
      Wait(COMING_UP);
      ASSERT_TRUE(Object("obj_int_popup_impl").Visible());
      for (const char* part : {"grd_int_popup", "txt_int_popup"}) {
        EXPECT_FALSE(Object(part).Intersects("int_deploy_inv_exit"))
            << "the way out lies under the name label, as wide as \"" << name << "\"";
      }
      const host::Rect mount = Object("spr_int_deploy_inv_mount").StageBounds();
      const host::Rect label = Object("grd_int_popup").StageBounds();
      EXPECT_LT(label.y + label.height, mount.y + mount.height - FRAME_LINE)
          << "the name label, as wide as \"" << name << "\", lies over the panel's frame";
      cmn().interface.PopupHide();
      Wait(COMING_UP);
    }
    cmn().deploy.HideDeployInv();
    Wait(1);
  }
}

// The task note comes up over a room whenever the story gives a task, and stays until it is pressed: it leaves free
// every way of every room and every place there to use an item, hidden ones too, and the bar and the buttons around
// it, at the widths of a window.
TEST_P(LevelDataTest, EveryWayLiesClearOfTheTaskNote) {
  if (!Object("int_dialog_task").Exists()) GTEST_SKIP() << "the level gives no tasks";
  constexpr const char* NOTE = "obj_int_dialog_task";
  const std::map<std::string, std::string> first_tasks{{"level1", "lvl1_1_after_intro"},
                                                       {"level2", "lvl2_1_find_out"},
                                                       {"level3", "lvl3_1_get_into"},
                                                       {"levelext", "lvl4_1_get_inside_mansion"}};
  const std::string& task = first_tasks.at(GetParam());
  const char* const display[]{"spr_int_inventory",          "obj_int_button_task",
                              "obj_int_button_lock",        "obj_int_button_map_button",
                              "obj_int_button_hint_button", "obj_int_button_menu",
                              "obj_int_button_guide",       "obj_int_button_all_collectibles_button"};
  for (const int width : HEADS_UP_WIDTHS) {
    SCOPED_TRACE("at the width " + std::to_string(width));
    options.window_width = width;
    Start(GetParam());
    // An intro announces its task as it ends, over whatever room the walk has reached by then: it ends first.
    if (Try("expect obj_int_dialog_video_skip.input true")) Play("click obj_int_dialog_video_skip \n wait 2");
    for (const ModuleRow& room : cmn().game.rooms) {
      SCOPED_TRACE(room.name);
      Goto(room.name);
      Wait(1);
      // The story may have given a task here on the way in.
      if (Object(NOTE).Alpha() == 0) cmn().interface.DialogTaskShow(task, TaskState::Current);
      Wait(1);
      ASSERT_EQ(Object(NOTE).Alpha(), 1);
      const std::function<void(const std::string&)> walk = [&](const std::string& name) {
        const bool place = IsWay(name) || name.find("_use_") != std::string::npos;
        if (place && Object(name).Handler(host::Event::Press)) {
          EXPECT_FALSE(Object(name).Intersects(NOTE)) << name << " lies under the task note";
        }
        for (const std::string& child : Object(name).Children()) walk(child);
      };
      walk(room.name);
      for (const char* piece : display) {
        if (!Object(piece).Exists()) continue;
        EXPECT_FALSE(Object(piece).Intersects(NOTE)) << piece << " lies under the task note";
      }
      cmn().interface.DialogTaskHide();
      Wait(1);
    }
  }
}

// The note is small, so as to find room in every place: each task of the level, with its header, fits on it.
TEST_P(LevelDataTest, EveryTaskFitsOnItsNote) {
  if (!Object("int_dialog_task").Exists()) GTEST_SKIP() << "the level gives no tasks";
  const host::Vec2 note = Object("obj_int_dialog_task").DrawnSize();
  const host::Object header = Object("txt_int_dialog_task_header");
  const host::Object text = Object("txt_int_dialog_task_description");
  const auto bottom = [](const host::Object& object) { return object.Position().y + object.DrawnSize().y / 2; };
  const auto top = [](const host::Object& object) { return object.Position().y - object.DrawnSize().y / 2; };
  const std::regex task_id(R"(id="(str_dialog_task_lvl[^"]+)\")");
  int tasks = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator("assets/strings")) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    const std::string content{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator match(content.begin(), content.end(), task_id), end; match != end; ++match) {
      const std::string id = (*match)[1];
      if (!engine().texts.Has(id)) continue;
      ++tasks;
      for (const char* state : {"new_task", "current_task", "done_task"}) {
        header.SetTextId(std::string("str_dialog_task_header_") + state);
        text.SetTextId(id);
        EXPECT_LE(header.DrawnSize().x, note.x - 24) << state;
        EXPECT_LE(text.DrawnSize().x, note.x - 24) << id;
        EXPECT_LE(bottom(header), top(text)) << id << " runs into its header";
        EXPECT_LE(bottom(text), note.y / 2 - 22) << id << " runs into the note's foot";
        EXPECT_GE(top(header), -note.y / 2 + 6) << state;
      }
    }
  }
  EXPECT_GT(tasks, 0);
}

// A dim sets apart what comes up over the scene: the Options window over every room, and each close-up over its room.
// Nothing of the scene beneath is drawn above it.
TEST_P(LevelDataTest, EveryDimLeavesTheSceneBeneathIt) {
  const auto object = [this](const std::string& name) { return Object(name); };
  const double width = options.window_width;
  if (GetParam() == MENU_LEVEL) {
    Play("click menu_but_options \n wait 1");
    ExpectNothingBrightAboveADim(object, width);
    return;
  }
  if (!Object("obj_int_button_menu").Exists()) GTEST_SKIP() << "the level has no Options";
  const bool replay = cmn().ox_global.currentprogress == ProgressType::Scr;
  for (const ModuleRow& room : cmn().game.rooms) {
    SCOPED_TRACE(room.name);
    Goto(room.name);
    Wait(1);
    if (!replay) {
      cmn().dialog.DialogWindowShow("options", "game", true);  // As the menu button opens it.
      Wait(1);
      ExpectNothingBrightAboveADim(object, width);
      cmn().dialog.ButtonMouseDown("options", "right");
      Wait(1);
    }
    std::vector<std::string> gates;
    const std::function<void(const std::string&)> collect = [&](const std::string& name) {
      if (name.starts_with("gzz_") && Object(name).Handler(host::Event::Press)) gates.push_back(name);
      for (const std::string& child : Object(name).Children()) collect(child);
    };
    collect(room.name);
    for (const std::string& gate : gates) {
      SCOPED_TRACE(gate);
      engine().Run(Object(gate).Handler(host::Event::Press));
      Wait(2);
      ExpectNothingBrightAboveADim(object, width);
      cmn().subroom.CloseSubRoomAll();
      Wait(1);
    }
  }
}

// The pointer tells what a press does: over each thing that a press takes it shows the cursor of a thing to take, and
// over each place that answers a press, one that says so, in every room, close-up and minigame, whatever state the
// thing waits for. A search's things show only what the search asks for now; their own test follows.
TEST_P(LevelDataTest, EveryPressableThingShowsTheCursorOfItsKind) {
  if (GetParam() == MENU_LEVEL) GTEST_SKIP() << "the menu's rooms hold nothing to take";
  std::set<std::string> takes;
  for (const ProgressRow& row : cmn().game.progress_names_room) {
    if (!row.event.starts_with("get_")) continue;
    const HintEntry* hint = cmn().hints.Find(row.event);
    // A note that the hint points at is read, not taken.
    if (hint && !hint->get_obj.empty() && !Object(hint->get_obj + "_big").Exists()) takes.insert(hint->get_obj);
  }
  for (const char* room : SECRET_ROOMS) {
    for (const SecretTask& task : SECRET_TASKS) {
      for (int n = 1; n <= task.pieces; ++n) {
        takes.insert("spr_" + GetObjectName(room) + "_" + task.name + "_" + std::to_string(n));
      }
    }
  }
  const auto is_take = [&](const std::string& name) {
    return takes.contains(name) || name.ends_with("_collect_item") || name.ends_with("_collect_morph_item") ||
           name.find("_collect2_item_") != std::string::npos;
  };
  // The device's lens stands in for the pointer while it runs; its own test holds that. A hunt's room answers a miss
  // where it falls and keeps the pointer plain over it, since the pointer must not tell where the pieces are.
  const std::set<std::string> lens{
      "obj_chambers_mmg_device_area_enter_stage", "obj_chambers_mmg_device_area_left_of_way_back",
      "obj_chambers_mmg_device_area_right_of_way_back", "obj_chambers_mmg_device_area_below_way_back"};
  const auto is_miss = [](const std::string& name) { return name.ends_with("_secret_miss"); };
  const auto shown = [this] {
    const auto cursor = static_cast<Cursor>(engine().pointer.CursorNumber());
    if (cursor == CURSOR_GET_W) return CURSOR_GET;
    return cursor == CURSOR_HAND_W ? CURSOR_HAND : cursor;
  };
  const auto in_a_place = [this](const std::string& name) {
    for (std::string above = Object(name).Parent(); !above.empty(); above = Object(above).Parent()) {
      if (above.ends_with("_ho") || above.ends_with("_ho_items") || above.starts_with("dlg_")) return false;
      if (above.starts_with("rm_") || above.starts_with("zz_") || above.starts_with("mg_")) return true;
    }
    return false;
  };
  for (const host::Inspector::Content& object : Contents()) {
    const host::Object thing = Object(object.name);
    if (!in_a_place(object.name) || !thing.Handler(host::Event::Press) || lens.contains(object.name) ||
        is_miss(object.name)) {
      continue;
    }
    cmn().cursors.ShowCursor(CURSOR_DEFAULT);
    if (const host::Callback enter = thing.Handler(host::Event::Enter)) engine().Run(enter);
    if (is_take(object.name)) {
      EXPECT_EQ(shown(), CURSOR_GET) << object.name << " is taken by a press";
      continue;
    }
    // With nothing in hand, a place to use an item gets only a line of what it wants, and the pointer asks for
    // something from the bag there; whatever else a press only gets a line (or a sound) from shows the loupe, whatever
    // hover its scene data gives it, since the speech bubble promises a talk and the plain pointer no answer at all.
    if (object.name.find("_use_") != std::string::npos || cmn().cursors.WantsItemAt(object.name)) {
      EXPECT_EQ(shown(), CURSOR_USE) << object.name << " wants an item from the bag";
      continue;
    }
    if (cmn().cursors.OnlyTellsAt(object.name)) {
      EXPECT_EQ(shown(), CURSOR_LOUPE) << object.name << " only answers with a line";
      continue;
    }
    EXPECT_NE(shown(), CURSOR_DEFAULT) << object.name << " answers a press";
    if (object.name.find("_clk_") != std::string::npos) {
      EXPECT_NE(shown(), CURSOR_GET) << object.name << " is not taken by a press";
    }
  }
  // A place to use something asks for it in searches and item views as well, also where the tool lies in the search
  // itself and a press on the place does nothing.
  for (const host::Inspector::Content& object : Contents()) {
    const host::Object place = Object(object.name);
    const host::Callback enter = place.Handler(host::Event::Enter);
    if (in_a_place(object.name) || !object.name.starts_with("obj_") || object.name.find("_use_") == std::string::npos ||
        !enter) {
      continue;
    }
    cmn().cursors.ShowCursor(CURSOR_DEFAULT);
    engine().Run(enter);
    EXPECT_EQ(shown(), CURSOR_USE) << object.name << " wants something brought there";
  }
  // So does every place the hint names for a use there, whatever it is called.
  for (const ProgressRow& row : cmn().game.progress_names_room) {
    const HintEntry* hint = row.event.starts_with("use_") ? cmn().hints.Find(row.event) : nullptr;
    if (!hint || hint->inv_obj.empty() || hint->use_place.empty() || !Object(hint->use_place).Exists() ||
        in_a_place(hint->use_place)) {
      continue;
    }
    cmn().cursors.ShowCursor(CURSOR_DEFAULT);
    if (const host::Callback enter = Object(hint->use_place).Handler(host::Event::Enter)) engine().Run(enter);
    EXPECT_EQ(shown(), CURSOR_USE) << hint->use_place << " wants " << hint->inv_obj;
  }
}

// A press that only answers says so before it is pressed, also where it shakes or sways something as it answers or
// was bound by hand: the loupe where it only tells, the cursor of the bag where it says what is wanted.
TEST_P(LevelDataTest, APressThatOnlyAnswersSaysSoThoughItMovesSomething) {
  struct Case {
    const char* level;
    const char* object;
    Cursor cursor;
  };
  static constexpr Case CASES[] = {
      {"level2", "obj_coffeetable_globe", CURSOR_USE},  // Shaken; it waits for the activator.
      {"level2", "obj_horse_zone_hh_1", CURSOR_USE},    // Pressed in and out; it waits for the card of symbols.
      {"level3", "obj_arch_zone_1", CURSOR_LOUPE},      // Bound by hand; only a line until the papers lie on the wall.
      {"levelext", "obj_hangman_ext_clk_hand", CURSOR_LOUPE},  // Swayed; it holds nothing.
  };
  for (const Case& one : CASES) {
    if (GetParam() != one.level) continue;
    SCOPED_TRACE(one.object);
    cmn().cursors.ShowCursor(CURSOR_DEFAULT);
    ASSERT_TRUE(Object(one.object).Handler(host::Event::Enter));
    engine().Run(Object(one.object).Handler(host::Event::Enter));
    EXPECT_EQ(engine().pointer.CursorNumber(), one.cursor);
  }
}

// In every list scene the pointer says what a press does there: the take hand over each thing that a press finds now,
// and the plain pointer over the rest, over what waits for its turn, what is found and whatever only answers. Each
// thing that takes input is hovered and then pressed, in the state that the presses before it have left.
TEST_P(LevelDataTest, EveryListSceneShowsTheTakeHandOverWhatAPressFindsNow) {
  const auto shown = [this] {
    const auto cursor = static_cast<Cursor>(engine().pointer.CursorNumber());
    return cursor == CURSOR_GET_W ? CURSOR_GET : cursor;
  };
  int scenes = 0;
  for (const ModuleRow& room : cmn().game.rooms) {
    if (!room.name.starts_with("ho_")) continue;
    SCOPED_TRACE(room.name);
    Goto(room.name);
    Wait(1);
    ProgressRecord& record = cmn().progress.Record("win_" + room.name.substr(std::size("ho_") - 1));
    if (!record.start) continue;  // A scene of a kind of its own, which keeps no list.
    ++scenes;
    std::vector<std::string> things;
    const std::function<void(const std::string&)> collect = [&](const std::string& name) {
      if (Object(name).Handler(host::Event::Press)) things.push_back(name);
      for (const std::string& child : Object(name).Children()) collect(child);
    };
    collect(room.name);
    for (const std::string& name : things) {
      const host::Object thing = Object(name);
      if (!thing.Exists() || !thing.Input() || !thing.Visible() || name.starts_with("g")) continue;
      cmn().cursors.ShowCursor(CURSOR_DEFAULT);
      if (const host::Callback enter = thing.Handler(host::Event::Enter)) engine().Run(enter);
      const bool hand = shown() == CURSOR_GET;
      if (const host::Callback leave = thing.Handler(host::Event::Leave)) engine().Run(leave);
      const std::size_t before = record.found.size();
      engine().Run(thing.Handler(host::Event::Press));
      EXPECT_EQ(hand, record.found.size() > before) << name << (hand ? " shows the take hand" : " shows no take hand");
      Wait(1.5);
      if (cmn().room.GetCurrentRoom() != room.name) break;  // Won, or left by its way out.
    }
  }
  if (GetParam() == "level1" || GetParam() == "level3") {
    EXPECT_GT(scenes, 0);
  }
}

// The hint's way to another place and the menu's card of the current place show the place's small picture.
TEST_P(LevelDataTest, EveryPlaceHasItsSmallPicture) {
  if (GetParam() == MENU_LEVEL) GTEST_SKIP() << "the menu's rooms are not places of the story";
  for (const ModuleRow& room : cmn().game.rooms) {
    const std::string path = "assets/levels/" + GetParam() + "/" + room.name + "/miniback";
    EXPECT_FALSE(engine().assets.FallsBackToCard(path)) << room.name << " lacks its small picture";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelDataTest, testing::ValuesIn(LevelNames()),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace casebook
