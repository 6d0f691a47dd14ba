// Chapter 1's tutorial notes, played by pointer: what a note asks for is done by one click.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/level1_test.h"
#include "game/levels/level1/mod_level1.h"
#include "game/rules/cursors.h"
#include "game/rules/tutorial_control.h"
#include "host/display.h"
#include "host/pointer.h"

namespace casebook {
namespace {

class TutorialNotesTest : public Level1Test {
 protected:
  // The save declined the tutorial; here the player has said yes to it.
  void TakeTheTutorial() {
    ox_global().FindTutorial(ProgressType::Std)->no = TutorialRefusal::None;
    ox_global().Current().events[TutorialEvent(ProgressType::Std)].start = true;
  }
  void ShowPage(int number) {
    const std::string page = "tutorial_page_" + std::to_string(number);
    cmn().tutorial.TutorialShow(page);
    Play("expect txt_int_tutorial.text_id str_" + page + " \n wait 1");
  }
  // At the middle of a thing that the note's empty area covers, where a player would aim.
  std::string At(const std::string& object) {
    const host::Vec2 point = Object(object).StagePosition();
    return std::to_string(point.x) + "," + std::to_string(point.y);
  }
  // The text on screen that shows this text id.
  std::string Shown(const std::string& text_id) {
    std::vector<std::string> open = {"int_map"};
    while (!open.empty()) {
      const host::Object object = Object(open.back());
      open.pop_back();
      if (object.TextId() == text_id && object.Visible() && object.Active()) return object.Name();
      for (const std::string& child : object.Children()) open.push_back(child);
    }
    return text_id;
  }
  bool NoteIsUp() { return Object("int_tutorial").Visible() && Object("int_tutorial").Alpha() > 0; }
};

// The portrait, the paper in its close-up, the paper in the bar: each opens or is taken by the one click that closes
// its note, a quick one-frame click too; and the open drawer opens the desk's search.
TEST_F(TutorialNotesTest, TheClickThatANoteAsksForClosesItAndActsOnce) {
  for (const char* click : {"click", "tap"}) {
    SCOPED_TRACE(click);
    StartAt("get_strangepaper", "rm_palacehall");
    TakeTheTutorial();
    ShowPage(2);
    Play(std::string(click) + " " + At("gzz_palacehall_royalportrait") + " \n wait 1.5");
    EXPECT_EQ(cmn().subroom.GetCurrentSubRoom(), "zz_royalportrait");

    Play("expect txt_int_tutorial.text_id str_tutorial_page_3 \n wait 0.5");
    Play(std::string(click) + " " + At("spr_royalportrait_strangepaper") + " \n wait 2");
    Play("now expect done get_strangepaper");
    Play("expect txt_int_tutorial.text_id str_tutorial_page_10 \n wait 1");  // Which comes by itself.
    Play(std::string(click) + " " + At("inv_strangepaper") + " \n wait 1.5");
    EXPECT_EQ(cmn().interface.GetCurrentInv(), "deploy_inv_strangepaper");
    EXPECT_EQ(engine().pointer.Dragged(), "");
  }
  // The drawer, which the desk's way in lies over.
  StartAt("win_hermajestydesk", "rm_palacehall");
  TakeTheTutorial();
  ShowPage(6);
  Play("click " + At("spr_palacehall_zz_table_open_ho") + " \n wait 1.5 \n now expect room ho_hermajestydesk");
}

// The perfume is carried from the bar onto the paper by one drag that starts on the note's empty area.
TEST_F(TutorialNotesTest, ADragThatANoteAsksForStartsOnItsFirstPress) {
  StartAt("use_perfume", "rm_palacehall");
  TakeTheTutorial();
  Play("click inv_strangepaper \n wait 1.5");
  ShowPage(5);
  Play("move " + At("inv_perfume") + " \n press \n wait 0.2 \n move 500,500 \n move " +
       At("obj_deploy_inv_strangepaper_use_perfume") + " \n wait 0.3 \n release \n wait 1");
  Play("expect done use_perfume");
}

// While a note is up, the pointer over what it points at shows what that thing's own hover shows, since a press there
// acts on it; beside the note anywhere else it stays plain.
TEST_F(TutorialNotesTest, ThePointerOverWhatANotePointsAtSaysThatAPressActsThere) {
  StartAt("get_strangepaper", "rm_palacehall");
  TakeTheTutorial();
  const auto cursor = [this] { return static_cast<Cursor>(engine().pointer.CursorNumber()); };
  Play("move " + At("gzz_palacehall_table"));
  ShowPage(2);
  Play("move " + At("gzz_palacehall_royalportrait") + " \n wait 0.2");
  EXPECT_TRUE(NoteIsUp());
  EXPECT_EQ(cursor(), CURSOR_LOUPE);
  Play("move " + At("gzz_palacehall_table") + " \n wait 0.2");
  EXPECT_EQ(cursor(), CURSOR_DEFAULT);
  Play("move " + At("gzz_palacehall_royalportrait") + " \n wait 0.2 \n click " + At("gzz_palacehall_royalportrait") +
       " \n wait 1.5");
  Play("expect txt_int_tutorial.text_id str_tutorial_page_3 \n wait 0.5");
  Play("move " + At("spr_royalportrait_strangepaper") + " \n wait 0.2");
  EXPECT_EQ(cursor(), CURSOR_GET);
  Play("click " + At("spr_royalportrait_strangepaper") + " \n wait 2 \n now expect done get_strangepaper");
  Play("expect txt_int_tutorial.text_id str_tutorial_page_10 \n wait 1");
  Play("move " + At("inv_strangepaper") + " \n wait 0.2");
  EXPECT_EQ(cursor(), CURSOR_GET);
  Play("move 700,300 \n wait 0.2");
  EXPECT_EQ(cursor(), CURSOR_DEFAULT);
}

// A note asked for again while it is up, or still fading in, as two prizes at once each ask to explain the prize
// table, stays as it is: it does not fade out and in again, taking the lock and the next press with it.
TEST_F(TutorialNotesTest, ANoteAskedForAgainWhileItIsUpStaysUp) {
  for (const double again_after : {0.1, 1.0}) {
    SCOPED_TRACE(again_after);
    StartAt("get_strangepaper", "rm_palacehall");
    TakeTheTutorial();
    cmn().tutorial.TutorialShow("tutorial_page_2");
    Play("wait " + std::to_string(again_after));
    cmn().tutorial.TutorialShow("tutorial_page_2");
    bool shown = false;
    double least_after_shown = 1;
    for (int frame = 0; frame < 30; ++frame) {
      const double alpha = Object("int_tutorial").Alpha();
      shown = shown || alpha == 1;
      if (shown) least_after_shown = std::min(least_after_shown, alpha);
      Play("wait 0.05");
    }
    EXPECT_TRUE(NoteIsUp());
    EXPECT_EQ(least_after_shown, 1);
  }
}

// A click beside the note on something that it does not point at only closes the note.
TEST_F(TutorialNotesTest, AClickElsewhereOnlyClosesTheNote) {
  StartAt("get_strangepaper", "rm_palacehall");
  TakeTheTutorial();
  ShowPage(2);
  Play("click " + At("gzz_palacehall_table") + " \n wait 1.5");
  EXPECT_FALSE(NoteIsUp());
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

// Each answer stands inside its button with room to spare at either end, and the buttons keep apart.
TEST_F(TutorialNotesTest, EachAnswerFitsItsButton) {
  StartAt("get_strangepaper", "rm_palacehall");
  TakeTheTutorial();
  ShowPage(2);
  constexpr double SPARE = 14;
  const std::vector<std::pair<std::string, std::vector<std::string>>> buttons = {
      {"left", {"str_int_tutorial_yes", "str_int_tutorial_ok"}},
      {"mid", {"str_int_tutorial_skip_all"}},
      {"right", {"str_int_tutorial_no"}}};
  double right_of_last = -1e9;
  for (const auto& [side, labels] : buttons) {
    SCOPED_TRACE(side);
    const host::Object button = Object("obj_int_tutorial_buttons_" + side);
    const host::Object text = Object("txt_int_tutorial_buttons_" + side);
    for (const std::string& label : labels) {
      text.SetTextId(label);
      EXPECT_LE(text.DrawnSize().x + 2 * SPARE, button.DrawnSize().x) << label;
    }
    EXPECT_GE(button.StagePosition().x - button.DrawnSize().x / 2, right_of_last + 8);
    right_of_last = button.StagePosition().x + button.DrawnSize().x / 2;
  }
}

// The notes of the palace hall, its portrait, its paper, its table's puzzle, the desk's search, the piano and the map
// stand clear of what they speak of (the crest's note of the crest's plate and the fireplace, the puzzle's note of the
// cipher sheet, its lamps and its letters, the pairs' note of the board's middle, the achievement's of the search's
// panel, the puzzle piece's of the things on the piano, the map's of both cities, the room list's of the city's name,
// its rooms and its legend, a page that says "open the map" of the map's button, the drawer's of the drawer), and each
// arrow ends at one of those things: at rest, its tip is inside the thing's box or a few pixels short of it on the line
// ahead; the drawer's, whose edge meets the code lock, well inside the drawer. Each note lies whole inside the window:
// a wide one, a narrow one of the old square shape, and a larger one.
TEST_F(TutorialNotesTest, ANoteStandsClearOfWhatItPointsAtAndItsArrowsMeetIt) {
  struct Case {
    int page;
    std::string first;  // The save holds every event ahead of it,
    std::string way;    // and the pointer goes there before the note comes.
    std::vector<std::string> aims;
    std::string room = "rm_palacehall";
    // Its arrow ends on the thing itself, not at its edge, where what stands just beyond would take the eye.
    bool on = false;
  };
  const std::vector<Case> cases = {
      {2, "get_strangepaper", "", {"gzz_palacehall_royalportrait"}},
      {3, "get_strangepaper", "click gzz_palacehall_royalportrait", {"spr_royalportrait_strangepaper"}},
      {4, "clk_strangepaper", "", {"obj_int_button_hint_button"}},
      {10, "clk_strangepaper", "", {"inv_strangepaper"}},
      {11, "clk_strangepaper", "click inv_strangepaper", {"obj_deploy_inv_strangepaper_clk_strangepaper"}},
      {5, "use_perfume", "click inv_strangepaper", {"inv_perfume", "obj_deploy_inv_strangepaper_use_perfume"}},
      {6, "win_hermajestydesk", "", {"spr_palacehall_zz_table_open_ho"}, "rm_palacehall", true},
      {7,
       "use_royalcrest",
       "",
       {"inv_royalcrest", "spr_palacehall_crest_plate", "gzz_palacehall_fireplace",
        "spr_palacehall_zz_chambersdoor_dooropen_guard"}},
      {13,
       "clk_strangepaper",
       "click obj_int_button_map_button",
       {"spr_map_city_royal_palace", "spr_map_city_raincliff", "str_map_open_city"}},
      {8,
       "win_table",
       "click gzz_palacehall_table",
       {"obj_int_button_info", "obj_int_button_reset", "spr_table_cipher", "anm_table_graph1_static",
        "spr_table_checkmark_1", "spr_table_checkmark_12", "anm_table_r_green", "anm_table_b_green"}},
      {16,
       "win_hermajestydesk",
       "",
       {"spr_int_taskpanel", "spr_hermajestydesk_note_1_cover", "spr_hermajestydesk_unicorn_1_cover",
        "spr_hermajestydesk_ring_2_cover", "anm_hermajestydesk_letter", "spr_hermajestydesk_knife"},
       "ho_hermajestydesk"},
      {18,
       "win_hermajestydesk",
       "",
       {"obj_int_achievements_button", "spr_int_taskpanel", "obj_int_button_map_button"},
       "ho_hermajestydesk"},
      // A prize won by quick finds in James's file comes as a page turns: the new page, its finds and its dents.
      {18,
       "see_james_memories",
       R"(click obj_int_dialog_character_continue
          click obj_int_dialog_character_continue
          click obj_int_dialog_task
          wait 1
          click inv_jamesinfo
          wait 2
          click obj_deploy_inv_jamesinfo_clk_jamesinfo_1
          click spr_jamesinfo_butterly
          click spr_jamesinfo_bird
          drag 336,546 obj_deploy_inv_jamesinfo_use_elephant
          click spr_jamesinfo_mark
          click spr_jamesinfo_symbol
          click spr_jamesinfo_xy
          click spr_jamesinfo_feather
          expect done clk_jamesinfo_5
          wait 2)",
       {"spr_jamesinfo_sign", "spr_jamesinfo_percent", "obj_deploy_inv_jamesinfo_use_pencil",
        "obj_int_button_map_button"},
       "rm_chambers"},
      {20, "get_tongs", "", {"obj_int_button_map_button"}},
      // The piano's note comes at its first opening, while the bow, the pencil and the swan lie on it, over the bar
      // and its task button; its lid waits for a key that comes much later.
      {22,
       "get_fiddlestick",
       "click gzz_chambers_piano",
       {"spr_piano_collect2_item_4", "spr_piano_fiddlestick", "spr_piano_pencil", "spr_piano_goldenswan",
        "obj_piano_sheet", "spr_int_inventory", "obj_int_button_task"},
       "rm_chambers"},
      {131,
       "clk_strangepaper",
       "click obj_int_button_map_button \n wait 1.5 \n click spr_map_city_royal_palace",
       {"str_map_player", "txt_map_city_royal_palace_title", "spr_map_screen_1_palacehall", "spr_map_screen_1_chambers",
        "obj_map_btn_close"}},
  };
  // The box on the stage around what is drawn, as scaled by whatever holds it.
  const auto box_of = [this](const host::Object& thing) {
    const host::Rect bounds = thing.StageBounds();
    return std::array{bounds.x, bounds.y, bounds.x + bounds.width, bounds.y + bounds.height};
  };
  // How far short of the thing the arrow's tip stops, along the line ahead of it; a tip inside the thing's box is
  // none short. The arrow's picture is 56 by 76 with its tip 4 below the top, and it bobs back from its tip and in
  // again, so the nearest it comes over one bob is the gap a player sees.
  // From a point `back` behind the tip, a tip that ends that deep inside the thing is none short.
  const auto short_of = [&](const host::Object& arrow, const std::string& name, double back) {
    const auto [left, top, right, bottom] = box_of(Object(name));
    const host::Vec2 way{-std::sin(arrow.Angle()), -std::cos(arrow.Angle())};
    const host::Rect drawn = arrow.StageBounds();
    const double turn = std::abs(std::cos(arrow.Angle())) + std::abs(std::sin(arrow.Angle()));
    const double scale = (drawn.width + drawn.height) / (132 * turn);
    const host::Vec2 tip = drawn.Centre() + way * (34 * scale - back);
    for (double along = 0; along <= 200; along += 1) {
      const host::Vec2 ahead = tip + way * along;
      if (ahead.x >= left && ahead.x <= right && ahead.y >= top && ahead.y <= bottom) return along;
    }
    return 1e9;
  };
  // The gap between an arrow at rest and what it points at, that the eye reads as touching.
  constexpr double MEETS = 8;
  // How deep the tip of one that ends on the thing goes into it.
  constexpr double ON = 4;

  for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {1600, 900}}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(std::to_string(width) + " wide, page " + std::to_string(each.page));
      options.window_width = width;
      options.window_height = height;
      profile = {};
      StartAt(each.first, each.room);
      if (!each.way.empty()) Play(each.way + " \n wait 1.5");
      TakeTheTutorial();
      ShowPage(each.page);

      // A heading that a text id names is the one on screen.
      std::vector<std::string> aims = each.aims;
      for (std::string& aim : aims) {
        if (aim.starts_with("str_")) aim = Shown(aim);
      }
      const host::Object note = Object("int_tutorial_impl");
      const host::Rect drawn = note.StageBounds();
      const host::Vec2 middle = drawn.Centre(), size{drawn.width, drawn.height};
      // The whole box is in the window: the stage shows 512 either side of its middle and the height of 768.
      const double half_shown = engine().display.StageWidth() / 2;
      EXPECT_GE(middle.x - size.x / 2, 512 - half_shown) << "the note at " << middle.x << " is cut at the left";
      EXPECT_LE(middle.x + size.x / 2, 512 + half_shown) << "the note at " << middle.x << " is cut at the right";
      EXPECT_GE(middle.y - size.y / 2, 0) << "the note at " << middle.y << " is cut at the top";
      EXPECT_LE(middle.y + size.y / 2, 768) << "the note at " << middle.y << " is cut at the bottom";
      for (const std::string& aim : aims) {
        const auto [left, top, right, bottom] = box_of(Object(aim));
        const bool apart = right < middle.x - size.x / 2 || left > middle.x + size.x / 2 ||
                           bottom < middle.y - size.y / 2 || top > middle.y + size.y / 2;
        EXPECT_TRUE(apart) << "the note at " << middle.x << ", " << middle.y << " covers " << aim;
      }
      std::vector<host::Object> arrows;
      for (int number = 1; Object("spr_int_tutorial_arrow_" + std::to_string(number)).Exists(); ++number) {
        arrows.push_back(Object("spr_int_tutorial_arrow_" + std::to_string(number)));
      }
      std::vector<double> nearest(arrows.size(), 1e9);
      for (double bob = 0; bob < 1.5; bob += 0.1) {
        for (std::size_t n = 0; n < arrows.size(); ++n) {
          for (const std::string& aim : aims)
            nearest[n] = std::min(nearest[n], short_of(arrows[n], aim, each.on ? ON : 0));
        }
        Play("wait 0.1");
      }
      for (std::size_t n = 0; n < arrows.size(); ++n) {
        EXPECT_LE(nearest[n], each.on ? 0 : MEETS)
            << arrows[n].Name() << " at " << arrows[n].StagePosition().x << ", " << arrows[n].StagePosition().y
            << " stops short of what it points at";
      }
    }
  }
}

// Every page of the tutorial, in every shape of window, lies whole inside it, and still does when the window changes
// its shape under the page; back in the window that it was shown in, it stands as it did.
TEST_F(TutorialNotesTest, EveryPageLiesInsideTheWindow) {
  const auto expect_inside = [this] {
    const double half_shown = engine().display.StageWidth() / 2;
    const host::Rect box = Object("int_tutorial_impl").StageBounds();
    EXPECT_GE(box.x, 512 - half_shown);
    EXPECT_LE(box.x + box.width, 512 + half_shown);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.y + box.height, 768);
    EXPECT_GE(box.width, 0.7 * 568);  // Drawn smaller, but still to be read.
    return box;
  };
  for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {1280, 1024}}) {
    options.window_width = width;
    options.window_height = height;
    profile = {};
    StartAt("get_strangepaper", "rm_palacehall");
    TakeTheTutorial();
    for (const auto& [page, layout] : level1::TutorialPages()) {
      SCOPED_TRACE(std::to_string(width) + " wide, " + page);
      cmn().interface.TutorialShow({.text_id = "str_" + page, .position = layout.position});
      Play("wait 0.5");
      const host::Rect shown = expect_inside();
      engine().display.SetWindowSize(width == 1024 ? 1366 : 1024, 768);
      expect_inside();
      engine().display.SetWindowSize(width, height);
      const host::Rect back = expect_inside();
      EXPECT_EQ(back, shown);
      cmn().interface.TutorialHide();
      Play("wait 0.5");
    }
  }
}

// A save keeps each page of the tutorial with its place and arrows: one made before a page moved shows it where it
// stands now, and a page it has shown stays shown.
TEST_F(TutorialNotesTest, ASaveFromBeforeAPageMovedShowsItInItsNewPlace) {
  StartAt("get_fiddlestick", "rm_chambers");
  TakeTheTutorial();
  std::map<std::string, TutorialPage>& pages = ox_global().FindTutorial(ProgressType::Std)->pages;
  const TutorialPage now = pages["tutorial_page_22"];
  pages["tutorial_page_22"].position = {512, 630};
  pages["tutorial_page_22"].arrows.clear();
  pages["tutorial_page_2"].shown = true;
  Restart();

  Play("click gzz_chambers_piano \n wait 1.5");
  ShowPage(22);
  EXPECT_EQ(Object("int_tutorial_impl").StagePosition(), now.position);
  EXPECT_TRUE(Object("spr_int_tutorial_arrow_1").Exists());
  EXPECT_TRUE(ox_global().FindTutorial(ProgressType::Std)->pages["tutorial_page_2"].shown);
}

}  // namespace
}  // namespace casebook
