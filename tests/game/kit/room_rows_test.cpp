// The kit's rows, played by pointer in a small room of their own.
//
//   rm_lab    the list (an item that opens on a click), two parts that complete a picture on one shared
//             place in either order, a ladder that goes on either of two places and refuses a part, a voice line,
//             a close-up with a search whose first thing waits for a lamp, an ambience of clips drawn at random until
//             the news has been watched, a film of the news that a press starts or that others may ask the room for,
//             and a paper whose big picture has a name of its own.
#include <memory>
#include <string>
#include <vector>

#include "game/fixture/game_test.h"
#include "game/framework/modules.h"
#include "game/kit/level_inventory.h"
#include "game/kit/room.h"
#include "game/rules/audio.h"
#include "game/rules/hints.h"
#include "game/rules/narration.h"
#include "host/pointer.h"

namespace casebook {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The script and the tests share this period, so the waits below follow when it is changed.
constexpr double AMBIENCE_PERIOD = 5;

class Lab final : public Room {
 public:
  using Room::Room;

 private:
  void Script() override {
    PickUp("list", here, {.opens = true});
    PickUp("part1", here);
    PickUp("part2", here);
    PickUp("ladder", here);
    PickUp("oil", here);
    // The oil waits for the ladder to be used. Until then a drop on its own place answers with the
    // refusal, and the item stays with the player.
    Use("oil", here, {.guard = Done("use_ladder"), .refused = {Say("bbt_lab_oil_later")}});

    // Each use plays its own animation and shows its own part. The shared place, the sound, the
    // finale and the line belong to the set as a whole and wait for whichever use comes last.
    UseSet(here, {.uses = {{"part1", {.action = {Play("anm_lab_part1", "fit")}, .end = {Show("spr_lab_part1_in")}}},
                           {"part2", {.action = {Play("anm_lab_part2", "fit")}, .end = {Show("spr_lab_part2_in")}}}},
                  .place = "obj_lab_use_part",
                  .sound = "level1/sfx/aud_lab_whole",
                  .finale = {Play("anm_lab_whole", "assemble")},
                  .end = {Show("spr_lab_whole")},
                  .then = {Say("bbt_lab_whole")}});

    // One event covers two places: a use on either one takes both away. The wrong answer is for
    // inv_part1 by name, so another item, such as the oil, does not set off the wobble.
    Use("ladder", here,
        {.also_place = "obj_lab_use_ladder_2",
         .wrong = {{.item = "inv_part1",
                    .sound = "level1/sfx/aud_lab_wobble",
                    .action = {Play("anm_lab_wobble", "wobble")},
                    .text = "bbt_lab_wobble"}},
         .action = {Play("anm_lab_climb", "climb")}});

    // The area is named twice: once to take the press, and once more inside the line, which keeps
    // that same area deaf for its 3 s.
    OnPress("obj_lab_clk_voice",
            {SpokenLine(
                {.area = "obj_lab_clk_voice", .text = "bbt_lab_voice", .voice = "level1/voc/aud_lab_voc", .time = 3})});

    View& shelf = CloseUp("shelf");
    PickUp("prize", shelf, {.from = "spr_shelf_win"});
    // Thing a is ready once the lamp has been clicked, and until then the hint points at the lamp.
    // The win event and the reward are given by name here, so they need not follow from the
    // close-up's key.
    Search(shelf, {.prefix = "spr_shelf_thing_",
                   .win_event = "win_shelfsearch",
                   .first_ready = Done("clk_lamp"),
                   .waiting_hint = "obj_shelf_clk_lamp",
                   .tasks = {{"a"}, {"b"}},
                   .reward = "get_prize"});
    // The lamp's click changes what the search may show, so the search is drawn again at its end.
    // The test relies on this to find thing a as the target right after the click.
    Click("lamp", shelf, {.end = {RedrawSearch(shelf)}});
    // The numbers end the clips' names, as in aud_lab_env_2, and clip 1 is listed twice. Wrapping
    // the ambience in WhenCloseUpCloses makes a closing close-up start a new draw with a full
    // period, until see_lab_news is done.
    WhenCloseUpCloses({RandomAmbience(
        {.period = AMBIENCE_PERIOD, .clips = {1, 1, 2}, .lightning = "anm_lab_lightning", .until = "see_lab_news"})});

    // The film can start in two ways, by a press on its area or by this entry's name through
    // Perform. Both end in the event see_lab_news, which also stops the random ambience.
    Entry("see_lab_news", Film("lab_news", {.video = "vid_lab_news", .area = "obj_lab_see_news"}));
    // The big picture is passed by name because it does not share the stem of the small one:
    // paperopen against paperclosed.
    Note("spr_lab_paperclosed", "spr_lab_paperopen_big");
    // The line comes in then, after the 2 s of the spark. The last test uses that gap to see an
    // older line gone before this one appears.
    CutScene("lab_spark", here,
             {.area = "obj_lab_see_spark", .action = {Play("anm_lab_spark", "spark")}, .then = {Say("bbt_lab_voice")}});
  }
};

class RoomRowsTest : public GameTest {
 protected:
  RoomRowsTest() {
    std::string items;
    for (const char* key : {"list", "part1", "part2", "ladder", "prize", "oil"}) {
      // These are the uses that an item's drop may try. The first part also names use_ladder, or
      // its drop on the ladder's place would never reach the wrong answer there. The list and the
      // prize have none. The keys are plain char pointers, so the comparison goes through
      // std::string to compare text and not addresses.
      const std::string uses = key == std::string("part1")    ? "rm_lab.use_part1, rm_lab.use_ladder"
                               : key == std::string("part2")  ? "rm_lab.use_part2"
                               : key == std::string("ladder") ? "rm_lab.use_ladder"
                               : key == std::string("oil")    ? "rm_lab.use_oil"
                                                              : "";
      // The first literal breaks off after UseItem( and the last one closes the bracket, so part2
      // ends up with UseItem(rm_lab.use_part2). The last needs the x delimiter, since its text
      // holds a bracket followed by a quote.
      items += R"(<picture name="inv_)" + std::string(key) +
               R"(" emoji="📦" size="80 80" drag="carried" drop="UseItem()" + uses + R"x()"/>)x";
    }
    // What a row is to show later starts out hidden here: the fitted parts and the whole picture
    // with visible 0, the open paper with alpha 0 and no input. Each sequence's length, such as
    // 0.5 s for fit and 2 s for spark, sets how long the tests have to wait.
    AddRoom("rm_lab", R"x(
        <picture name="spr_lab_list" at="150 500" emoji="📜" size="60 60"/>
        <picture name="spr_lab_part1" at="250 500" emoji="🧩" size="60 60"/>
        <picture name="spr_lab_part2" at="350 500" emoji="🧩" size="60 60"/>
        <picture name="spr_lab_ladder" at="450 500" emoji="🪜" size="60 60"/>
        <picture name="spr_lab_oil" at="550 500" emoji="🛢️" size="60 60"/>
        <picture name="obj_lab_use_oil" at="900 250" size="80 80" shape="rect" color="#446688"/>
        <picture name="obj_lab_use_part" at="300 250" size="120 120" shape="rect" color="#886644"/>
        <picture name="spr_lab_part1_in" at="270 250" emoji="🧩" size="40 40" visible="0"/>
        <picture name="spr_lab_part2_in" at="330 250" emoji="🧩" size="40 40" visible="0"/>
        <picture name="spr_lab_whole" at="300 250" emoji="🖼️" size="100 100" visible="0"/>
        <anim name="anm_lab_part1" sequences="fit:0.5"/>
        <anim name="anm_lab_part2" sequences="fit:0.5"/>
        <anim name="anm_lab_whole" sequences="assemble:1"/>
        <picture name="obj_lab_use_ladder" at="600 250" size="100 100" shape="rect" color="#446688"/>
        <picture name="obj_lab_use_ladder_2" at="750 250" size="100 100" shape="rect" color="#446688"/>
        <anim name="anm_lab_wobble" sequences="wobble:0.5"/>
        <anim name="anm_lab_climb" sequences="climb:0.5"/>
        <picture name="obj_lab_clk_voice" at="600 450" size="80 80" shape="round" color="#668844"/>
        <plate name="gzz_lab_shelf" at="800 450" caption="Shelf" press="GotoZz(zz_shelf)"/>
        <anim name="anm_lab_lightning" playing="1"><sequence name="flash" time="1" fade_from="0.4" fade="0"/></anim>
        <picture name="obj_lab_see_news" at="150 250" size="80 80" shape="rect" color="#444444"/>
        <picture name="obj_lab_see_spark" at="900 650" size="60 60" shape="rect" color="#aa4444"/>
        <anim name="anm_lab_spark" sequences="spark:2"/>
        <picture name="spr_lab_paperclosed" at="900 500" emoji="📄" size="60 60"/>
        <picture name="spr_lab_paperopen_big" at="512 384" emoji="📃" size="300 300" alpha="0" input="0"/>)x",
            R"x(<video name="vid_lab_news" at="512 384" emoji="📺" size="400 400" time="6"/>
               <picture name="zz_shelf" size="400 300" shape="rect" color="#9a7a4a">
                 <group name="obj_shelf_ho"><picture name="spr_shelf_thing_a_1" at="-100 0" emoji="🔔" size="50 50"/>
                   <picture name="spr_shelf_thing_b_1" at="0 0" emoji="🔑" size="50 50"/></group>
                 <group name="obj_shelf_ho_items"/>
                 <picture name="obj_shelf_clk_lamp" at="100 -80" emoji="💡" size="50 50"/>
                 <picture name="spr_shelf_prize" at="100 80" emoji="🎁" size="50 50" input="0"/>
                 <decor name="spr_shelf_panel" at="150 0" size="80 100" shape="rect" color="#efe3c6">
                   <decor name="spr_shelf_panel_picture" res=""/><text name="txt_shelf_panel_ho_count" at="0 30"/>
                 </decor></picture>
               <picture name="spr_shelf_win" emoji="🎁" size="140 140"/><group>)x" +
                items + "</group>");
    plan.start_room = "rm_lab";
    plan.inventory = [](Hub& hub, const std::string& name) {
      return std::make_unique<LevelInventory>(hub, name, ItemTable{});
    };
    AddEvents({"opn_lab", "clk_lamp", "win_shelfsearch", "get_prize", "get_list", "get_part1", "get_part2",
               "get_ladder", "use_part1", "use_part2", "use_ladder", "get_oil", "use_oil", "see_lab_news",
               "see_lab_spark"});
    AddAsset("assets/strings/lab.xml", R"(<strings><s id="bbt_lab_whole">Whole again.</s>
        <s id="bbt_lab_wobble">It wobbles.</s><s id="bbt_lab_voice">Hello.</s><s id="bbt_lab_oil_later">Not yet.</s>
        <s id="bbt_lab_paperclosed">It reads: closed on Sundays.</s></strings>)");
    // Replaces the make of the room added last, which is still rm_lab, so that the room runs the
    // Lab script.
    plan.rooms.back().make = [](Hub& hub, const std::string& name) { return std::make_unique<Lab>(hub, name); };
  }

  // Names what plays on the environment channel, be it a drawn clip or the room's own sound.
  std::vector<std::string> Ambience() { return cmn().audio.GetAudio(Channel::Env); }
};

// The parameter says whether part2 goes in first; false starts with part1.
class UseSetTest : public RoomRowsTest, public testing::WithParamInterface<bool> {};

TEST_P(UseSetTest, TheLastUseOfASetPlaysItsFinaleInEitherOrder) {
  const std::string first = GetParam() ? "part2" : "part1";
  const std::string second = GetParam() ? "part1" : "part2";
  Start();
  Play("click spr_lab_part1 \n click spr_lab_part2 \n wait 2");
  // Clears the sounds of the pick-ups, so the next check hears the first use and nothing earlier.
  Take(Kind::Sound);
  Play("use inv_" + first + " obj_lab_use_part \n expect done use_" + first + " \n wait 1");
  // After one use of two, the place must still be there to take the other part, and nothing of the
  // finale may have played.
  EXPECT_TRUE(Object("obj_lab_use_part").Exists());
  EXPECT_FALSE(Object("spr_lab_whole").Visible());
  EXPECT_THAT(Take(Kind::Sound), Not(Contains(HasSubstr("aud_lab_whole"))));

  // A load between the two uses: the set has to know from the saved events, not from memory, that
  // one part is already in.
  Restart();
  Play("use inv_" + second + " obj_lab_use_part \n expect done use_" + second);
  EXPECT_FALSE(Object("obj_lab_use_part").Exists());
  EXPECT_TRUE(Object("spr_lab_whole").Visible());
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_lab_whole")));
  EXPECT_THAT(Take(Kind::Narration), Contains("bbt_lab_whole"));

  // After a second load no step is played again, yet the results must stand: the whole, both parts
  // in place, and the shared place gone.
  Restart();
  for (const char* shown : {"spr_lab_whole", "spr_lab_part1_in", "spr_lab_part2_in"}) {
    EXPECT_TRUE(Object(shown).Visible()) << shown;
  }
  EXPECT_FALSE(Object("obj_lab_use_part").Exists());
}

// Bool gives false and true, so the test runs once for each order.
INSTANTIATE_TEST_SUITE_P(InEitherOrder, UseSetTest, testing::Bool());

TEST_F(RoomRowsTest, AUseTakesItsItemOnEitherPlaceAndAnswersAWrongOne) {
  Start();
  // Both checks use the second place, the one from also_place, to show that it gives wrong answers
  // and takes the ladder just as the first does.
  Play("click spr_lab_part1 \n click spr_lab_ladder \n wait 2 \n use inv_part1 obj_lab_use_ladder_2 \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_lab_wobble"));
  EXPECT_THAT(Take(Kind::Sound), Contains(HasSubstr("aud_lab_wobble")));
  // The wrong drop must not use the part up.
  Play("expect has inv_part1 \n use inv_ladder obj_lab_use_ladder_2 \n expect done use_ladder");
  EXPECT_FALSE(Object("obj_lab_use_ladder").Exists());
  EXPECT_FALSE(Object("obj_lab_use_ladder_2").Exists());
}

TEST_F(RoomRowsTest, AGuardThatFailsAnswersOnThePlaceOnly) {
  Start();
  // The ladder is picked up as well, since its use is what lets the oil pass later in this test.
  Play("click spr_lab_oil \n click spr_lab_ladder \n wait 2 \n use inv_oil obj_lab_use_oil \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_lab_oil_later"));
  // The same oil on the ladder's place must not give the oil's refusal: the guard answers for its
  // own place, not for any drop of the item.
  Play("expect has inv_oil \n expect not done use_oil \n use inv_oil obj_lab_use_ladder \n wait 1");
  EXPECT_THAT(Take(Kind::Narration), testing::Not(Contains("bbt_lab_oil_later")));
  // With the ladder used, the guard holds and the drop refused before goes through.
  Play(
      "use inv_ladder obj_lab_use_ladder \n expect done use_ladder \n use inv_oil obj_lab_use_oil \n expect done "
      "use_oil");
}

// A click on an item that opens puts it back at once, where one on another item leaves it on the pointer; a press on
// either takes it up. So too after a load.
TEST_F(RoomRowsTest, AnItemThatOpensIsPutBackByAClickAfterALoadToo) {
  Start();
  Play("click spr_lab_list \n click spr_lab_ladder \n wait 2");
  // The second pass repeats the same steps after a load, to show that opening on a click is not
  // lost with the old objects.
  for (const bool reloaded : {false, true}) {
    SCOPED_TRACE(reloaded);
    if (reloaded) Restart();
    for (const char* item : {"inv_list", "inv_ladder"}) {
      // Press and release are played apart so that the item can be seen on the pointer in between.
      // With no move before the release, the two make up a click.
      Play(std::string("move ") + item + " \n press \n wait 0.1");
      EXPECT_EQ(engine().pointer.Dragged(), item);
      Play("release \n wait 1");
      EXPECT_EQ(engine().pointer.Dragged(), item == std::string("inv_list") ? "" : item);
      // No place of use lies at 500,300, so this click cannot set off a use with a ladder that is
      // still on the pointer.
      Play("click 500,300 \n wait 1");
    }
  }
}

TEST_F(RoomRowsTest, AVoiceLineKeepsItsAreaDeafUntilItIsOver) {
  Start();
  Play("click obj_lab_clk_voice");
  EXPECT_THAT(Take(Kind::Narration), ElementsAre("bbt_lab_voice"));
  EXPECT_FALSE(Object("obj_lab_clk_voice").Input());
  // The line lasts 3 s: at 2.9 the area is still deaf, and at 3.1 it listens again.
  Wait(2.9);
  EXPECT_FALSE(Object("obj_lab_clk_voice").Input());
  Wait(0.2);
  EXPECT_TRUE(Object("obj_lab_clk_voice").Input());

  // This time the area is hidden while the line plays. The line's end falls within the 3.1 s
  // waited, and must not give input back to a hidden area.
  Play("click obj_lab_clk_voice");
  Object("obj_lab_clk_voice").SetVisible(false);
  Wait(3.1);
  EXPECT_FALSE(Object("obj_lab_clk_voice").Input());  // What hid it is the room's to undo.
}

TEST_F(RoomRowsTest, ASearchWaitsForTheRoomAndIsWonUnderItsOwnNames) {
  Start();
  Play("click gzz_lab_shelf \n wait 1");
  EXPECT_FALSE(Object("spr_shelf_thing_a_1").Visible());
  // The entry is looked up once and read again after the lamp's click, so the hint has to change
  // in place: from a click on the lamp to getting the first thing.
  const HintEntry* hint = cmn().hints.Find("get_prize");
  EXPECT_EQ(hint->type, HintType::Click);
  EXPECT_EQ(hint->use_place, "obj_shelf_clk_lamp");
  Play("click spr_shelf_thing_b_1 \n wait 1");  // Not asked for yet.
  EXPECT_TRUE(Object("spr_shelf_thing_b_1").Visible());
  Play("click obj_shelf_clk_lamp \n wait 1");
  EXPECT_EQ(hint->type, HintType::Get);
  EXPECT_EQ(hint->get_obj, "spr_shelf_thing_a_1");
  // The things are found in the order of the tasks, a before b. The button then hands over the
  // prize, and both the win and the item go by the names given in the script.
  Play(R"(click spr_shelf_thing_a_1
          click spr_shelf_thing_b_1
          click obj_int_dialog_ho_button
          expect done win_shelfsearch
          expect has inv_prize)");
  EXPECT_FALSE(Object("obj_shelf_ho").Visible());
}

TEST_F(RoomRowsTest, TheAmbienceDrawsAClipEachPeriodAndAfreshAsACloseUpCloses) {
  Start();
  std::vector<std::string> heard;
  // One clip is read at the start and one after each period, twelve over 60 s. The size check
  // before each reading shows that a new draw replaces the old clip instead of adding to it.
  for (int period = 0; period < 12; ++period) {
    ASSERT_EQ(Ambience().size(), 1u);
    heard.push_back(Ambience().front());
    Wait(AMBIENCE_PERIOD);
  }
  EXPECT_THAT(heard, Contains("level1/env/aud_lab_env_1"));
  EXPECT_THAT(heard, Contains("level1/env/aud_lab_env_2"));
  EXPECT_THAT(heard, Each(AnyOf("level1/env/aud_lab_env_1", "level1/env/aud_lab_env_2")));

  // Each draw's flash plays through once and ends dark.
  Wait(1.5);  // Clear of the draw and its flash.
  EXPECT_FALSE(Object("anm_lab_lightning").Playing());
  // Closing the shelf must start a flash of its own, since the last one had already ended.
  Play("click gzz_lab_shelf \n wait 1 \n click obj_int_frame_subroom_button_zz_shelf \n wait 0.5");
  EXPECT_TRUE(Object("anm_lab_lightning").Playing());
  Wait(1);
  EXPECT_FALSE(Object("anm_lab_lightning").Playing());
  EXPECT_EQ(Object("anm_lab_lightning").Frame(), 29);  // The last of its second's 30.
  // The timer counts down. Some 1.5 s have gone by since the close-up was closed, so a new period
  // has more than 3.5 s left. The old one, at least 4 s in by now, would have 1 s or less.
  EXPECT_GT(Object("tmr_lab_randenv").Time(), AMBIENCE_PERIOD - 1.5);
  EXPECT_EQ(Ambience().size(), 1u);

  // Leaving the room stops the draws, so they do not play on in the next one.
  Goto("rm_garden");
  EXPECT_FALSE(Object("tmr_lab_randenv").Playing());
}

TEST_F(RoomRowsTest, AFilmAtAPressIsHintedThereAndTakesItsAreaAlong) {
  Start();
  const HintEntry* hint = cmn().hints.Find("see_lab_news");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->type, HintType::Click);
  EXPECT_EQ(hint->use_place, "obj_lab_see_news");
  // The film runs for 6 s, so 7 s is enough to see it to its end and its event done.
  Play("click obj_lab_see_news \n wait 7 \n expect done see_lab_news");
  EXPECT_FALSE(Object("obj_lab_see_news").Exists());
  // The area went with the film, and a load must not bring it back from the room's text.
  Restart();
  EXPECT_FALSE(Object("obj_lab_see_news").Exists());
}

TEST_F(RoomRowsTest, AnotherModuleMayAskTheRoomForAFilmByName) {
  Start();
  // The room is reached through the list of modules, as another module would do it, with no press
  // on the film's area.
  Module& lab = *cmn().modules.Find("rm_lab");
  lab.Perform("see_lab_nothing");  // Unknown to the room, so nothing happens.
  lab.Perform("see_lab_news");
  Play("wait 7 \n expect done see_lab_news");
}

TEST_F(RoomRowsTest, TheAmbienceGivesWayToTheRoomsOwnOnceItsEventIsDone) {
  Start();
  // The film is watched before the load, so the room opens with its event already done and plays
  // its own sound from the start.
  Play("click obj_lab_see_news \n wait 7 \n expect done see_lab_news");
  Restart();
  EXPECT_THAT(Ambience(), ElementsAre("level1/env/aud_lab_env"));
  // Closing a close-up would otherwise draw a clip at once, and two periods more would bring
  // further draws; neither may happen now.
  Play("click gzz_lab_shelf \n wait 1 \n click obj_int_frame_subroom_button_zz_shelf \n wait 1");
  Wait(AMBIENCE_PERIOD * 2);
  EXPECT_THAT(Ambience(), ElementsAre("level1/env/aud_lab_env"));
  EXPECT_FALSE(Object("tmr_lab_randenv").Exists());  // Nothing has been drawn since the load.
}

TEST_F(RoomRowsTest, ANoteOpensAndClosesOnABigPictureOfAnotherName) {
  Start();
  Play("click spr_lab_paperclosed \n wait 1");
  EXPECT_EQ(Object("spr_lab_paperopen_big").Alpha(), 1);
  Play("click spr_lab_paperopen_big \n wait 1");
  EXPECT_EQ(Object("spr_lab_paperopen_big").Alpha(), 0);
  Play("click spr_lab_paperclosed \n wait 1");
  // Here the note is closed by a step from code instead of a press, and the picture is gone as
  // soon as Run returns, without a wait.
  Steps{CloseNote("spr_lab_paperclosed", "spr_lab_paperopen_big")}.Run(cmn());
  EXPECT_EQ(Object("spr_lab_paperopen_big").Alpha(), 0);
}

// A line on the bar is about what the player did last: it goes as something is taken, as the next thing of a search is
// found, and as the note that it reads out closes.
TEST_F(RoomRowsTest, ALineGoesOnceThePlayerHasMovedOn) {
  // Looks at the bar's alpha, not at the narration that was asked for, so it tells whether a line
  // can still be seen.
  const auto on_the_bar = [this] { return Object("int_blackbartext_impl").Alpha() > 0; };
  Start();
  // The line is put up directly, with no row behind it, so that its going can be put down to the
  // pick-up.
  cmn().narration.ShowBbt("bbt_lab_whole");
  Play("wait 1 \n click spr_lab_part1 \n wait 1");
  EXPECT_FALSE(on_the_bar()) << "after a pick-up";

  Play("click spr_lab_paperclosed \n wait 1");
  EXPECT_TRUE(on_the_bar()) << "the note reads itself out";
  Play("click spr_lab_paperopen_big \n wait 1");
  EXPECT_FALSE(on_the_bar()) << "after the note closed";

  // The lamp comes first, because thing a cannot be found before it is lit.
  Play("click gzz_lab_shelf \n click obj_shelf_clk_lamp \n wait 1");
  cmn().narration.ShowBbt("bbt_lab_whole");
  Play("wait 1 \n click spr_shelf_thing_a_1 \n wait 1");
  EXPECT_FALSE(on_the_bar()) << "after a find in a search";

  Play("click obj_int_frame_subroom_button_zz_shelf \n wait 1");
  cmn().narration.ShowBbt("bbt_lab_whole");
  // The spark takes 2 s. At 0.5 s the old line must have gone and the spark's own is still to
  // come; 2 s later that one is up.
  Play("wait 1 \n click obj_lab_see_spark \n wait 0.5");
  EXPECT_FALSE(on_the_bar()) << "as what a press set going plays, before its own line";
  Play("wait 2");
  EXPECT_TRUE(on_the_bar()) << "its own line";
}

}  // namespace
}  // namespace casebook
