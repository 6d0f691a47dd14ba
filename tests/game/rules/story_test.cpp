/*
 * Plays short scripted scenes in a small made-up room and checks how talks, films, narration
 * lines, pop-ups and tutorial pages open, replace one another and close. The fixture registers
 * strings, a room and events, and hooks up two sprites that start a talk and a film. A test first
 * sets what must be in place beforehand, such as options, tutorial pages or extra assets, then
 * calls Start, and from there acts through Play or directly on the rules. Callbacks write words
 * into one shared list, so most story tests come down to comparing that list, and the objects on
 * screen, with what is expected. Order matters: what a word should trigger has to be set before
 * that word is noted.
 */
#include "game/fixture/game_test.h"
#include "game/framework/event_queue.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_tutorial.h"
#include "game/rules/audio.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/dialogues.h"
#include "game/rules/narration.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial_control.h"
#include "game/rules/videos.h"
#include "host/display.h"

namespace casebook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class StoryTest : public GameTest {
 protected:
  // This only registers content and an init hook. The test bodies call Start themselves, which
  // leaves them room to add assets or change options first.
  void SetUp() override {
    std::string texts = R"(
      <s id="str_quay_tom_1">You are late, detective. The ferry left an hour ago, and our man was on it.</s>
      <s id="str_quay_tom_2">He dropped this.</s> <s id="str_quay_tom_3">Take care.</s>
      <s id="sub_storm">The storm came at midnight.</s> <s id="pop_quay">The old quay</s> <s id="str_tip">A tip</s>
      <s id="bbt_short">Nobody has been here for years.</s>
      <s id="str_quay_pair_1">Tom: "Where is he?"</s> <s id="str_quay_pair_2">Ann: "Gone."</s>)";
    std::string wide;  // Two rows, as it is laid out.
    // Twenty times five characters make 100, which the narration tests expect to fill two rows and
    // put the bar at y 327.
    for (int n = 0; n < 20; ++n) wide += "WWWW ";
    texts += "<s id='bbt_long'>" + wide + "</s>";
    AddAsset("assets/strings/story_test.xml", "<strings>" + texts + "</strings>");

    AddRoom("rm_quay", R"(
      <picture name="spr_quay_tom" at="700 300" emoji="🕵️" size="120 120"/>
      <picture name="spr_quay_film" at="200 200" emoji="🎞️" size="80 80"/>)",
            R"(
      <group name="dlg_quay_tom">
        <group name="obj_quay_tom_characters">
          <decor name="spr_quay_tom_big" at="250 450" emoji="🕵️" size="380 380">
            <video name="vid_quay_tom_1" time="9" alpha="0"/>
            <video name="vid_quay_tom_2" time="9" alpha="0"/>
          </decor>
        </group>
      </group>
      <group name="dlg_quay_pair">
        <group name="obj_quay_pair_characters">
          <group name="obj_quay_pair_tom"><video name="vid_quay_pair_1" time="9" alpha="0"/></group>
          <group name="obj_quay_pair_ann"><video name="vid_quay_pair_2" time="9" alpha="0"/></group>
        </group>
      </group>
      <video name="vid_quay_storm" at="512 384" emoji="⛈️" size="400 400" time="6">
        <subtitle at="1" until="5" text="sub_storm"/>
      </video>
      <video name="vid_quay_dawn" at="512 384" emoji="🌅" size="400 400" time="6"/>)");
    // The talks are events as well: a finished one is looked up with IsEventDone under the name of
    // its dlg_ group.
    AddEvents({"dlg_quay_tom", "dlg_quay_pair"});
    plan.start_room = "rm_quay";
    OnInit([this](Hub& cmn) {
      cmn.scene["spr_quay_tom"].OnPress([this] { Talk(); });
      cmn.scene["spr_quay_film"].OnPress([this, &cmn] {
        cmn.videos.PlayDialogVideo("vid_quay_storm", [this](bool skipped) { Note(skipped ? "skipped" : "ended"); });
      });
      // This subscriber and the on_end callback in Talk write different words, so a test can tell
      // that the end event ("step") comes before the talk's own callback ("end").
      cmn.events.AddSubscriber("dlg_quay_tom_end", [this] { Note("step"); });
    });
  }

  // Starts the talk with Tom and records its course. There are three lines, and closing_step is 4,
  // so a full run gives tom1, tom2, tom3 and then tom4, which has no text and marks the closing.
  // Tests call it directly to talk without clicking the sprite.
  void Talk() {
    Room("rm_quay").on_phrase = [this](const std::string& who, int phrase) { Note(who + std::to_string(phrase)); };
    cmn().dialogues.DialogCharacterStart(
        {.who = "tom", .closing_step = 4, .idle_object = "spr_quay_tom", .on_end = [this] { Note("end"); }});
  }

  // Records the word first, then runs the reaction stored for it, if there is one. The reaction is
  // taken out of the map before it runs, so it serves once: with then["end"] set to Talk, the
  // first "end" starts a second talk, and the "end" of that one starts nothing. Without that the
  // talks would follow each other for ever. It also lets a reaction call Note again.
  void Note(const std::string& what) {
    heard.push_back(what);
    if (const auto next = std::exchange(then[what], {})) next();
  }

  // Two items that open into close-ups of their own, which are empty, and the events that their pages look at.
  void AddItemsThatOpen() {
    AddAsset("assets/fixture/inventory.xml", R"(<scene>
      <group name="chapter_inv_hub">
        <picture name="inv_strangepaper" emoji="📄" size="80 80" drag="carried" press="ShowDeployInv"/>
        <picture name="inv_device" emoji="📟" size="80 80" drag="carried" press="ShowDeployInv"/>
      </group>
      <group name="chapter_inv_deploy"><group name="deploy_inv_strangepaper"/><group name="deploy_inv_device"/></group>
      </scene>)");
    AddEvents({"clk_strangepaper", "get_perfume", "use_perfume", "get_battery1", "get_battery2", "use_battery"});
  }

  // Puts the tutorial pages into the profile, so call it before Start. Page 42 alone carries
  // noskip, and page 3 alone has arrows: the first names the film sprite, which a test later finds
  // as the arrow's parent, and the second names no object.
  void GiveTutorial(ProgressType type) {
    std::map<std::string, TutorialPage> pages;
    for (const std::string& page : PAGES) {
      pages["tutorial_page_" + page] = {.noskip = page == "42", .position = {512, 420}};
    }
    pages["tutorial_page_3"].arrows = {{{0, -80}, 3.14, "spr_quay_film"}, {{900, 150}, 1.57, ""}};
    profile.MakeTutorial(type, pages);
  }

  // The page that is on screen once things have settled; empty for none.
  std::string Page() {
    Wait(1);
    if (!cmn().interface.IsTutorialActive()) return "";
    // The size of the literal counts its closing zero, hence the minus one: 18 characters go, and
    // "str_tutorial_page_41" gives "41". A shorter text id, such as "str_tip", would make substr
    // throw, so tests that show such texts ask IsTutorialActive instead.
    return Object("txt_int_tutorial").TextId().substr(std::size("str_tutorial_page_") - 1);
  }

  // Asks for a page by its suffix and returns what is on screen afterwards, so an empty result
  // means that the request was turned down.
  std::string Ask(const std::string& page) {
    cmn().tutorial.TutorialShow("tutorial_page_" + page);
    return Page();
  }

  // Presses one of the left, mid or right buttons and returns the page that follows, which is
  // empty when the tutorial closes.
  std::string Answer(const std::string& button) {
    Play("click obj_int_tutorial_buttons_" + button);
    return Page();
  }

  inline static const std::vector<std::string> PAGES{"1",  "2",   "3",        "4",        "41",       "42",      "5",
                                                     "11", "111", "1_secret", "2_secret", "3_secret", "4_secret"};
  // Words in the order they were noted. Nothing clears the list between steps, so later checks in
  // a test include the earlier words unless the test clears it.
  std::vector<std::string> heard;
  std::map<std::string, host::Callback> then;
};

TEST_F(StoryTest, ADialogueRunsPhraseByPhrase) {
  Start();
  Play("click spr_quay_tom \n wait 1");
  EXPECT_EQ(Object("txt_int_dialog_character").TextId(), "str_quay_tom_1");
  // The small figure in the room is hidden while the large one speaks, and must be back at the end
  // of the talk.
  EXPECT_EQ(Object("spr_quay_tom").Alpha(), 0);
  EXPECT_FALSE(Try("now move obj_int_button_hint_button"));
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("aud_voices_mus_env"));

  // The first click moves on to the second line; the second comes at once, while the lines are
  // changing, and must be lost. The list therefore stops at tom2.
  Play("click 200,200 \n now click 200,200 \n wait 1");
  EXPECT_THAT(heard, ElementsAre("tom1", "tom2")) << "a press during the change reaches neither the box nor the room";
  // The figures' own clips are running, but they do not count as a film.
  EXPECT_EQ(cmn().interface.GetDialogVideoActive(), "");
  EXPECT_EQ(Object("txt_int_dialog_character").TextId(), "str_quay_tom_2");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Voc), ElementsAre("level1/voc/aud_quay_tom_2_voc"));
  EXPECT_TRUE(!Object("vid_quay_tom_1").Playing() && Object("vid_quay_tom_2").Playing());

  // From the second line, one press brings the third and the next reaches the closing step. Both
  // the continue button and the input area move the talk on.
  Play("click obj_int_dialog_character_continue \n click obj_int_dialog_character_input \n wait 1");
  EXPECT_THAT(heard, ElementsAre("tom1", "tom2", "tom3", "tom4", "step", "end"));
  EXPECT_TRUE(cmn().progress.IsEventDone("dlg_quay_tom"));
  EXPECT_EQ(Object("spr_quay_tom").Alpha(), 1);
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), IsEmpty());
  EXPECT_EQ(cmn().audio.GetAudio(Channel::MusEnv).size(), 1U);
  // The talk was played to its end, so the count of skips must not move.
  EXPECT_EQ(ox_global().achievements.custom.no_skip_dialog, 0);
  Play("now move obj_int_button_hint_button \n now move spr_quay_tom");
}

// The last press of a dialogue closes its box, and what the box uncovers takes nothing from that click, whether the
// mouse gives the press and the release in one frame or with frames between.
TEST_F(StoryTest, TheLastPressOfADialogueActsOnNothingUnderIt) {
  Start();
  // Press and release are recorded apart, because the last click may close the box on its press
  // and let just the release fall through to the film.
  Object("spr_quay_film").OnPress([this] { Note("film pressed"); }).On(host::Event::Release, [this] {
    Note("film released");
  });
  for (const std::string command : {"click", "tap"}) {
    SCOPED_TRACE(command);
    heard.clear();
    Talk();
    // Talk has already noted tom1, so three presses give tom2, tom3 and tom4. The wait before each
    // lets the change of lines finish, as a press during it would be lost.
    for (int press = 0; press < 3; ++press) Play("wait 1 \n " + command + " 200,200");
    Play("wait 1");
    EXPECT_THAT(heard, ElementsAre("tom1", "tom2", "tom3", "tom4", "step", "end"));
    Play(command + " spr_quay_film");
    // The film must answer again once the talk is over, which shows that its silence above came
    // from the talk. The list still holds the talk's words, hence a superset.
    EXPECT_THAT(heard, testing::IsSupersetOf({"film pressed", "film released"}));
  }
}

TEST_F(StoryTest, OfTwoCharactersTheOneWhoDoesNotSpeakStandsBack) {
  Start();
  // Two lines and a closing step of 3: the single press below moves to the second line and leaves
  // the talk open.
  cmn().dialogues.DialogCharacterStart({.who = "pair", .closing_step = 3});
  Wait(1);
  const host::Color lit{1, 1, 1};
  EXPECT_EQ(Object("obj_quay_pair_tom").GetColor(), lit);
  // The test asks just for a colour other than full white, so the shade of the one who stands back
  // can change freely.
  EXPECT_NE(Object("obj_quay_pair_ann").GetColor(), lit);
  Play("click obj_int_dialog_character_continue \n wait 1");
  EXPECT_NE(Object("obj_quay_pair_tom").GetColor(), lit);
  EXPECT_EQ(Object("obj_quay_pair_ann").GetColor(), lit);
}

TEST_F(StoryTest, ASkippedDialogueEndsLikeAnyOtherAndMayStartTheNext) {
  options.platform = "android";
  then["end"] = [this] { Talk(); };
  Start();
  Play("click spr_quay_tom \n click obj_int_dialog_character_skip \n wait 2");
  // A skip jumps from the first line straight to the end: tom2 to tom4 are missing, but the event
  // and the callback still come, in their usual order. The last tom1 belongs to the talk started
  // by the reaction to "end".
  EXPECT_THAT(heard, ElementsAre("tom1", "step", "end", "tom1"));
  EXPECT_EQ(ox_global().achievements.custom.no_skip_dialog, 1);

  // The second talk is played out with three presses. Its "end" starts no third one, since Note
  // has used up the reaction.
  for (int phrase = 0; phrase < 3; ++phrase) Play("click obj_int_dialog_character_input");
  Wait(1);
  EXPECT_EQ(heard.back(), "end");
  // One talk was skipped and one played through, so both the yes and the no form must have been
  // sent.
  EXPECT_THAT(Take(Kind::Bridge), IsSupersetOf({"analytics 11 tom", "analytics 12 tom yes", "analytics 12 tom no"}));
}

// The skip label lies where the guide button comes back: it goes as soon as the talk closes, and does not fade out
// with the rest over the button.
TEST_F(StoryTest, TheSkipLabelGoesAtOnceAsATalkCloses) {
  Start();
  Play("click spr_quay_tom \n click obj_int_dialog_character_skip");
  // No wait stands before this check: the box must still be fading while its label is already
  // gone.
  EXPECT_GT(Object("int_dialog_character").Alpha(), 0);
  EXPECT_FALSE(Object("obj_int_dialog_character_skip").Visible());
  // The label must come back with the next talk, so hiding it at the close may not be lasting.
  Play("wait 2 \n click spr_quay_tom \n expect obj_int_dialog_character_skip.visible true");
}

TEST_F(StoryTest, QuestionsSlideInAndHoldTheBoxUntilOneIsChosen) {
  Start();
  engine().display.SetWidescreen(false);
  const host::Object icon = Object("spr_int_dialog_character_iconpanel");
  cmn().interface.DialogCharacterShow({.speaker = "tom",
                                       .text_id = "str_quay_tom_1",
                                       .continue_visible = false,
                                       .questions = {"str_quay_tom_2", "str_quay_tom_3"},
                                       .on_question = [this](int row) { Note(std::to_string(row)); },
                                       .icon = Object("spr_quay_tom").Res(),
                                       .on_click = [this] { Note("on"); }});
  Play("wait 1 \n click 740,540");
  EXPECT_EQ(Object("grd_int_dialog_character_choise").Position().x, 171);
  EXPECT_EQ(icon.Position().x, 186);
  // With two questions there are rows 1 and 2, and a third row must not be there to press.
  EXPECT_FALSE(Try("now click spr_int_dialog_character_choise_3"));
  Play("click spr_int_dialog_character_choise_2");
  // The row reaches on_question first and on_click follows. The earlier press beside the
  // questions, at 740,540, has left no word.
  EXPECT_THAT(heard, ElementsAre("2", "on"));

  // This call gives no on_click, yet the press below notes "on" once more: the box keeps the
  // callback of the earlier call.
  cmn().interface.DialogCharacterShow({.speaker = "tom", .text_id = "str_quay_tom_3"});
  Play("click obj_int_dialog_character_continue");
  EXPECT_THAT(heard, ElementsAre("2", "on", "on"));
  cmn().interface.DialogCharacterHide();
  Wait(0.35);
  // The panel has slid from x 186 out past the left edge, which takes it no more than 0.35
  // seconds.
  EXPECT_EQ(icon.Position().x, -229);
}

// Whatever the film shows behind it, its line keeps to a dim band that holds the whole of it, and goes with it.
TEST_F(StoryTest, AFilmsLineStandsOnABandOfItsOwn) {
  Start();
  // The subtitle runs from second 1 to 5 of the film, so two seconds in it is on screen.
  Play("click spr_quay_film \n wait 2");
  const host::Object line = Object("txt_int_dialog_video_subtitle");
  const host::Object band = Object("spr_int_dialog_video_subtitle_back");
  EXPECT_EQ(band.Alpha(), 1);
  const host::Vec2 line_size = line.DrawnSize();
  // The line's position is the middle of its bottom edge, while the band's is its centre, so the
  // two top left corners are worked out differently. For the same reason the line's own y serves
  // as its lower edge further down.
  const host::Vec2 line_top = line.StagePosition() - host::Vec2{line_size.x / 2, line_size.y};
  const host::Vec2 band_top = band.StagePosition() - band.DrawnSize() * 0.5;
  EXPECT_LT(band_top.x, line_top.x);
  EXPECT_LT(band_top.y, line_top.y);
  EXPECT_GT(band_top.x + band.DrawnSize().x, line_top.x + line_size.x);
  EXPECT_GT(band_top.y + band.DrawnSize().y, line.StagePosition().y);
  Wait(5);
  EXPECT_EQ(band.Alpha(), 0);
}

TEST_F(StoryTest, AVideoSilencesTheRoomUntilItsEnd) {
  Start();
  // Two sounds are started so that the end of the film has something to bring back, and the check
  // there also covers their order.
  cmn().audio.EnvPlay({"waves", "gulls"});
  cmn().narration.ShowBbt("bbt_short");
  Play("click spr_quay_film \n wait 2");
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), IsEmpty());
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 0);
  EXPECT_EQ(Object("txt_int_dialog_video_subtitle").TextId(), "sub_storm");
  EXPECT_FALSE(Try("now move spr_quay_tom"));

  Wait(5);
  EXPECT_THAT(heard, ElementsAre("ended"));
  EXPECT_THAT(cmn().audio.GetAudio(Channel::Env), ElementsAre("waves", "gulls"));
  Play("now move spr_quay_tom");
}

TEST_F(StoryTest, AVideoIsSkippedOnceAndOnlyAfterItsDelay) {
  Start();
  Play("click spr_quay_film \n wait 3.7");
  // At 3.7 seconds the button already stands in its place but does not take the pointer yet.
  EXPECT_FALSE(Try("now move obj_int_dialog_video_skip"));
  EXPECT_EQ(Object("obj_int_dialog_video_skip").Position().x, 636);
  // 3.7 and 1.9 make 5.6 seconds of a six-second film. The skip starts the closing fade, the film
  // runs out during it, and the long wait would show a second callback.
  Play("wait 1.9 \n now click obj_int_dialog_video_skip \n wait 5");
  EXPECT_THAT(heard, ElementsAre("skipped")) << "its own end falls into the closing fade";
  EXPECT_EQ(ox_global().achievements.custom.no_skip_vid, 1);
}

TEST_F(StoryTest, AVideoThatFollowsAnotherIsShown) {
  // The second film is started from inside the end callback of the first, so the closing of the
  // first must not take the new one down with it.
  then["ended"] = [this] { cmn().videos.PlayDialogVideo("vid_quay_dawn", [this](bool) { Note("dawn"); }); };
  Start();
  Play("click spr_quay_film \n wait 8");
  EXPECT_EQ(cmn().interface.GetDialogVideoActive(), "vid_quay_dawn");
  Play("click obj_int_dialog_video_skip");
  EXPECT_THAT(heard, ElementsAre("ended", "dawn"));
}

TEST_F(StoryTest, TheNarrationBarShowsTheNewestLineUntilItIsPressed) {
  Start();
  cmn().narration.ShowBbt("bbt_short");
  // The line has no time limit: twenty seconds later it is still there.
  Wait(20);
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 1);
  // Two lines are asked for in a row. The old text stays up during the change, and the later of
  // the two is the one found afterwards.
  cmn().narration.ShowBbt("bbt_wrongapply_1");
  cmn().narration.ShowBbt("bbt_long");
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_short");
  Wait(1.1);
  EXPECT_EQ(Object("txt_int_blackbartext").TextId(), "bbt_long");
  EXPECT_EQ(Object("anm_int_blackbartext").Position().y, 327);

  // The film can be reached while the bar is up, and a press on the bar itself closes it.
  Play("now move spr_quay_film \n click 512,20 \n wait 0.6");
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 0);
  EXPECT_FALSE(Try("now move obj_int_blackbartext_transpanent"));
}

// The bar grows by the rows that the line takes on screen, not by its length in bytes: a line of accented letters
// stays on one row, and one broken in two takes two whatever its length.
TEST_F(StoryTest, TheNarrationBarGrowsByTheRowsOfItsLine) {
  std::string accented;
  std::string wide;
  for (int n = 0; n < 60; ++n) accented += "é";
  for (int n = 0; n < 20; ++n) wide += "WWWW ";
  const std::string words = "Nobody has been here for years. ";
  const struct {
    std::string text;
    // One row puts the bar at 300, and each further row adds 27. In UTF-8 the 60 accented letters
    // take 120 bytes and stay on one row, while two short sentences with a break take 65 bytes and
    // need two. A count of bytes would get both wrong.
    double bar_y;
  } lines[] = {{accented, 300}, {wide, 327}, {words + "\n" + words, 327}, {words + "\n" + words + "\n" + words, 354}};
  std::string texts;
  for (std::size_t n = 0; n < std::size(lines); ++n) {
    texts += "<s id='bbt_row_" + std::to_string(n) + "'>" + lines[n].text + "</s>";
  }
  AddAsset("assets/strings/rows.xml", "<strings>" + texts + "</strings>");
  Start();
  for (std::size_t n = 0; n < std::size(lines); ++n) {
    cmn().narration.ShowBbt("bbt_row_" + std::to_string(n));
    Wait(2);
    EXPECT_EQ(Object("anm_int_blackbartext").Position().y, lines[n].bar_y) << lines[n].text;
  }
}

TEST_F(StoryTest, ALineSaidInTheRoomGoesAsTheMapOrTheGuideOpens) {
  Start();
  // Each window is closed again before the next pass, which has to start from the open room.
  for (const auto& [opener, closer] : {std::pair{"obj_int_button_map_button", "obj_map_btn_close"},
                                       std::pair{"obj_int_button_guide", "btn_int_strategy_guide_button_close"}}) {
    cmn().narration.ShowBbt("bbt_short");
    Play(std::string("wait 1 \n click ") + opener + "\n wait 1");
    EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 0) << opener;
    Play(std::string("click ") + closer + "\n wait 1");
  }
}

// The conversation is what the player attends to next: a line left from before would stand over it.
TEST_F(StoryTest, ALineGoesAsADialogueOpens) {
  Start();
  cmn().narration.ShowBbt("bbt_short");
  Play("wait 1 \n click spr_quay_tom \n wait 1");
  EXPECT_EQ(Object("int_blackbartext_impl").Alpha(), 0);
}

TEST_F(StoryTest, ThePopUpWaitsAndKeepsToTheScreen) {
  Start();
  const host::Object popup = Object("obj_int_popup_impl");
  cmn().interface.PopupShow("pop_quay");
  Wait(0.3);
  // The pointer leaves before the pop-up is due, so hiding it must also cancel the one still
  // waiting.
  cmn().interface.PopupHide();
  Wait(1);
  EXPECT_FALSE(popup.Visible());

  const auto place = [&](const std::string& pointer, const std::string& text) {
    Play("move " + pointer);
    cmn().interface.PopupShow(text);
    Wait(0.6);
    return popup.Position();
  };
  const host::Vec2 at_edge = place("-165,300", "str_tip");
  // Half of the box, with 20 added to the size of the text in both directions. The pop-up's
  // position is its centre, so the expected values are built from this.
  const host::Vec2 half = (Object("txt_int_popup").DrawnSize() + host::Vec2{20, 20}) * 0.5;
  // The left edge of the screen is at -171 here. The box would stick out around x -165, so it is
  // pushed in until 20 remain between it and the edge, and it stands 20 above the pointer.
  EXPECT_NEAR(at_edge.x, -171 + half.x + 20, 0.01);
  EXPECT_NEAR(at_edge.y, 300 - half.y - 20, 0.01);
  // At y 5 there is no room above, so the box goes to the left of the pointer with a gap of 20. In
  // the corner there is no room on the left either, and it goes to the right with a gap of 52.
  EXPECT_NEAR(place("500,5", "str_tip").x, 500 - half.x - 20, 0.01);
  EXPECT_NEAR(place("-165,5", "str_tip").x, -165 + half.x + 52, 0.01);
  // The name of a place ignores the pointer: it is centred on x 512 although the pointer is at
  // 100.
  EXPECT_EQ(place("100,100", "pop_quay").x, 512);
  Wait(2.2);
  EXPECT_FALSE(popup.Visible()) << "a name goes away by itself";
}

TEST_F(StoryTest, TheFirstPageNeedsAnAnswerAndLaterOnesOnlyAPress) {
  options.platform = "android";
  GiveTutorial(ProgressType::Std);
  Start();
  EXPECT_EQ(Ask("1"), "1");
  EXPECT_EQ(Object("txt_int_tutorial_buttons_left").Text(), "Yes");
  // A press outside the buttons leaves the first page standing, but closes the second one below.
  Play("click 200,200");
  EXPECT_EQ(Page(), "1");
  EXPECT_EQ(Answer("left"), "2");
  EXPECT_EQ(Object("txt_int_tutorial_buttons_left").Text(), "OK");
  Play("click 200,200");
  EXPECT_EQ(Page(), "");
  EXPECT_THAT(heard, IsEmpty());

  Restart();
  // Page 2 was closed by a press, so it counts as seen, and that outlasts the restart.
  EXPECT_EQ(Ask("2"), "");
  EXPECT_EQ(Ask("3"), "3");
  EXPECT_EQ(Object("spr_int_tutorial_arrow_1").Parent(), "spr_quay_film");
  // Page 4 takes the place of page 3 before that was answered, so page 3 is not counted as seen.
  // Its arrows must go with it, as page 4 has none.
  EXPECT_EQ(Ask("4"), "4");
  EXPECT_FALSE(Object("spr_int_tutorial_arrow_1").Exists());
  Play("back");
  EXPECT_EQ(Page(), "");
  EXPECT_EQ(Ask("3"), "3") << "a page that was replaced comes back";
}

TEST_F(StoryTest, StoredArrowsServeOnceAndAForcedPageDoesNotWait) {
  Start();
  Interface& ui = cmn().interface;
  const host::Object arrow = Object("spr_int_tutorial_arrow_1");
  // Arrows can be left in the box under a text id, and the next page with that text picks them up.
  ui.Find<TutorialBox>()->tutorial_arrows_show["str_tip"] = {{{100, 100}, 0, ""}};
  ui.TutorialShow({.text_id = "str_tip"});
  Wait(0.7);
  EXPECT_NEAR(arrow.Position().y, 120, 0.5);

  // A forced page does not push out the one on screen, nor is it kept for later: after the hide,
  // the box is inactive at once.
  ui.TutorialShow({.text_id = "bbt_short"}, /*force=*/true);
  Wait(1);
  EXPECT_EQ(Object("txt_int_tutorial").TextId(), "str_tip");
  ui.TutorialHide(/*force=*/true);
  EXPECT_FALSE(ui.IsTutorialActive());
  ui.TutorialShow({.text_id = "str_tip"});
  Wait(1);
  EXPECT_TRUE(ui.IsTutorialActive());
  // The same text shown again comes without an arrow, as the stored ones were used up the first
  // time.
  EXPECT_FALSE(arrow.Exists());
}

TEST_F(StoryTest, DecliningLeavesOnlyThePortraitPage) {
  GiveTutorial(ProgressType::Std);
  Start();
  Ask("1");
  EXPECT_EQ(Answer("right"), "");
  // Declining holds back even page 42, although its noskip flag lets it through after a skip of
  // everything in the next test.
  EXPECT_EQ(Ask("42"), "");
  ox_global().gamemode = GameMode::Hardcore;
  EXPECT_EQ(Ask("41"), "41");
  EXPECT_FALSE(Object("obj_int_tutorial_buttons_mid").Visible());
}

TEST_F(StoryTest, SkippingAllLeavesThePagesThatCannotBeSkipped) {
  GiveTutorial(ProgressType::Std);
  Start();
  Ask("1");
  // The middle button skips the pages, which is not the same as declining: page 3 is gone, but
  // page 42 still comes.
  EXPECT_EQ(Answer("mid"), "");
  EXPECT_EQ(Ask("3"), "");
  EXPECT_EQ(Ask("42"), "42");
}

TEST_F(StoryTest, TwoItemsExplainThemselvesWhenTheirMomentHasCome) {
  AddItemsThatOpen();
  GiveTutorial(ProgressType::Std);
  Start();
  for (const char* item : {"inv_strangepaper", "inv_device"}) cmn().interface.InventoryItemAdd(item);
  // Answers every page that opening and closing the item brings.
  const auto pages_of = [this](const std::string& item) {
    std::vector<std::string> pages;
    for (const std::string& target : {item, std::string("spr_int_deploy_inv_close")}) {
      Play("click " + target);
      // Pages can follow one another, so the loop answers until none is left. It runs once after
      // the item opens and once after it closes, and the result keeps that order.
      for (std::string page = Page(); !page.empty(); page = Answer("left")) pages.push_back(page);
    }
    return pages;
  };
  // The opening pages are not played here, so the event that marks the tutorial as begun is set by
  // hand.
  ox_global().Current().events["see_tutorial"].start = true;
  EXPECT_THAT(pages_of("inv_strangepaper"), ElementsAre("11", "4"));
  EXPECT_THAT(pages_of("inv_device"), IsEmpty());

  for (const char* event : {"clk_strangepaper", "get_perfume", "get_battery1", "get_battery2"}) {
    cmn().progress.SetEventDone(event);
  }
  // The same items now bring other pages, because the events they look at are done. Pages 11 and 4
  // were answered before and do not return.
  EXPECT_THAT(pages_of("inv_strangepaper"), ElementsAre("5"));
  EXPECT_THAT(pages_of("inv_device"), ElementsAre("111"));
}

// An item's close-up fades out under the lock once its close button is pressed: nothing that lay under the button
// takes the click, however quick.
TEST_F(StoryTest, ClosingAnItemsCloseUpActsOnNothingUnderIt) {
  AddItemsThatOpen();
  Start();
  cmn().interface.InventoryItemAdd("inv_device");
  const host::Object film = Object("spr_quay_film");
  film.OnPress([this] { Note("film pressed"); }).On(host::Event::Release, [this] { Note("film released"); });
  for (const std::string command : {"click", "tap"}) {
    SCOPED_TRACE(command);
    Play("click inv_device \n wait 1");
    // The rest of the pass means nothing unless the close-up is open, so the test stops here if it
    // is not.
    ASSERT_EQ(cmn().deploy.OpenItemKey(), "device");
    // The film is moved right under the close button, so a click that fell through would be noted.
    film.SetPosition(Object("spr_int_deploy_inv_close").StagePosition());
    Play(command + " spr_int_deploy_inv_close \n wait 1");
    EXPECT_EQ(cmn().deploy.OpenItemKey(), "");
    EXPECT_THAT(heard, IsEmpty());
  }
  // With the close-up gone, the film in the same place does react, so the empty list above was not
  // due to a dead sprite.
  Play("click spr_quay_film");
  EXPECT_THAT(heard, ElementsAre("film pressed", "film released"));
}

TEST_F(StoryTest, ARoomsTimerStandsStillUnderTheMap) {
  options.platform = "android";
  Start();
  cmn().scene.Create(host::Kind::Timer, "tmr_quay_tide", "rm_quay").StartTimer(4, [this] { Note("tide"); });
  // Ties the timer to the room, so that it stops while the map covers it. It is set to 4 seconds:
  // ten under the map must not fire it, and six after the return must.
  cmn().videos.AddDialogTimer("rm_quay", "tmr_quay_tide");
  Play("click obj_int_button_map_button \n wait 10");
  EXPECT_THAT(heard, IsEmpty());
  Play("back \n wait 6");
  EXPECT_THAT(heard, ElementsAre("tide"));
}

TEST_F(StoryTest, TheSecretRoomsChainTheirOpeningPages) {
  GiveTutorial(ProgressType::Secret);
  AddEvents({"get_collectors_mask_secret"});
  profile.secret.curren_task = "collectors_mask";
  Start("secretroom");
  EXPECT_EQ(Ask("1_secret"), "1_secret");
  EXPECT_FALSE(Object("obj_int_tutorial_buttons_mid").Visible());
  // Three answers lead from page 1 through 2, 3 and 4. The panel of the hunt stays hidden until
  // page 4 is answered too.
  for (const std::string page : {"2", "3", "4"}) EXPECT_EQ(Answer("left"), page + "_secret");
  EXPECT_EQ(Object("int_dialog_secret").Alpha(), 0);
  EXPECT_EQ(Answer("left"), "");
  EXPECT_EQ(Object("int_dialog_secret").Alpha(), 1) << "the last page starts the hunt";
}

}  // namespace
}  // namespace casebook
