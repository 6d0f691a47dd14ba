// Chapter 1's tutorial notes, played by pointer: what a note asks for is done by one click.
#include <string>

#include "game/framework/mod_subroom.h"
#include "game/hud/mod_interface.h"
#include "game/levels/level1/level1_test.h"
#include "game/rules/tutorial_control.h"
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
  bool NoteIsUp() { return Object("int_tutorial").Visible() && Object("int_tutorial").Alpha() > 0; }
};

// The portrait, the paper in its close-up, the paper in the bar: each opens or is taken by the one click that closes
// its note, a quick one-frame click too.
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

// A click beside the note on something that it does not point at only closes the note.
TEST_F(TutorialNotesTest, AClickElsewhereOnlyClosesTheNote) {
  StartAt("get_strangepaper", "rm_palacehall");
  TakeTheTutorial();
  ShowPage(2);
  Play("click " + At("gzz_palacehall_table") + " \n wait 1.5");
  EXPECT_FALSE(NoteIsUp());
  EXPECT_FALSE(cmn().subroom.IsInSubRoom());
}

}  // namespace
}  // namespace casebook
