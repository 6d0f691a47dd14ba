// The heads-up display leaves free whatever a search or a minigame of chapter 1 asks the player to press.
#include "game/levels/heads_up.h"

#include <string>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/levels/level1/level1_test.h"
#include "game/levels/name_label.h"
#include "game/rules/cursors.h"
#include "host/pointer.h"

namespace casebook {
namespace {

struct Place {
  std::string name;
  std::string first_event;
};

const Place PLACES[]{{"ho_hermajestydesk", "opn_hermajestydesk"},
                     {"ho_royalstash", "opn_royalstash"},
                     {"ho_blackislandmysteries", "opn_blackislandmysteries"},
                     {"ho_villainstash", "opn_villainstash"},
                     {"mg_cryptex", "win_cryptex"},
                     {"mg_shacksearch", "win_shacksearch"},
                     {"mg_trapdeactivation", "win_trapdeactivation"}};

using HeadsUpTest = HeadsUpCheck<Level1Test>;

TEST_F(HeadsUpTest, LeavesFreeWhatEverySceneAndMinigameAsksFor) {
  for (const int width : HEADS_UP_WIDTHS) {
    for (const Place& place : PLACES) {
      SCOPED_TRACE(place.name + " at the width " + std::to_string(width));
      profile = {};
      options.window_width = width;
      StartAt(place.first_event, place.name);
      Wait(2);
      ExpectNothingUnderTheDisplay(place.name, width);
    }
  }
}

// The label that names what a press on the bar took up comes up above the bar, clear of the bar's slots, counters and
// arrows and of every other piece of the display, as wide as the widest name, in a window of each shape; and so does a
// narration line shown with it.
TEST_F(HeadsUpTest, TheNameLabelLeavesTheRestOfTheDisplayFree) {
  const auto pieces = [this](const std::string& root) {
    std::vector<std::string> found;
    const std::function<void(const std::string&)> walk = [&](const std::string& name) {
      const host::Object object = Object(name);
      if (!object.Visible() || object.Alpha() == 0 || name.starts_with("int_popup")) return;
      const host::Vec2 size = object.DrawnSize();
      if (object.GetKind() != host::Kind::Area && size.x > 0 && size.y > 0 && size.x < 900) found.push_back(name);
      for (const std::string& child : object.Children()) walk(child);
    };
    walk(root);
    return found;
  };
  for (const int width : {1366, 1024, 1600 * 768 / 900}) {
    SCOPED_TRACE(width);
    profile = {};
    options.window_width = width;
    StartAt("clk_strangepaper", "rm_palacehall");
    Wait(2);
    cmn().interface.PopupShow(WidestName(cmn()));
    Wait(1);
    const std::vector<std::string> shown = pieces(host::INTERFACE_LAYER);
    ASSERT_FALSE(shown.empty());
    for (const std::string& piece : shown) {
      if (piece.starts_with("int_blackbartext") || piece.find("blackbartext") != std::string::npos) continue;
      EXPECT_FALSE(Object(piece).Intersects("grd_int_popup")) << piece << " lies under the name label";
    }
    cmn().interface.BBTShow("bbt_gargoyle_use_chain");
    Wait(1);
    EXPECT_FALSE(Object("txt_int_blackbartext").Intersects("grd_int_popup")) << "the narration runs into the label";
    cmn().interface.BBTHide();
    cmn().interface.PopupHide();
  }
}

// A window that opens under a pointer at rest on a place of the room gives it the cursor of what lies on the window
// there, never that of the place beneath: the Options window, and the message box.
TEST_F(HeadsUpTest, AWindowTakesTheCursorFromWhatLiesBeneath) {
  StartAt("clk_strangepaper", "rm_palacehall");
  Play("move gzz_palacehall_table \n wait 0.5");
  ASSERT_NE(engine().pointer.CursorNumber(), CURSOR_DEFAULT);
  const host::Vec2 rest = engine().pointer.Position();
  cmn().dialog.DialogWindowShow("options", "game", true);
  Wait(1);
  ASSERT_EQ(engine().pointer.Position(), rest);
  const std::string over = engine().pointer.Hovered();
  for (std::string above = over; !above.empty(); above = Object(above).Parent()) {
    ASSERT_NE(above, "rm_palacehall") << over << " takes the pointer through the window";
  }
  EXPECT_NE(engine().pointer.CursorNumber(), CURSOR_LOUPE);
  EXPECT_TRUE(Object(over).Handler(host::Event::Press) || engine().pointer.CursorNumber() == CURSOR_DEFAULT) << over;
  ExpectThePlainCursorWhereNothingIsPressed("");
  cmn().dialog.ButtonMouseDown("options", "right");
  Wait(1);

  Play("move gzz_palacehall_table \n wait 0.5");
  cmn().interface.DialogShow("str_common_ok", host::STAGE_CENTRE, false);
  Wait(1);
  ExpectThePlainCursorWhereNothingIsPressed("");
}

}  // namespace
}  // namespace casebook
