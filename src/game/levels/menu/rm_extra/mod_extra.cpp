// The extras room of the collector's edition: six screens in one panel, and the doors to everything else.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/message_window.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/hud/fades.h"
#include "game/levels/menu/rm_extra/jukebox.h"
#include "game/levels/menu/rm_extra/play_entries.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/hover_glow.h"
#include "game/rules/items.h"
#include "game/rules/scene_effects.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/pointer.h"

namespace casebook::menu {
namespace {

using host::Callback;
using std::to_string;

const std::string LAYERS = "assets/levels/menu/rm_extra/layers/";
constexpr int PICTURE_COUNT = 10;
constexpr host::Color LOCKED_TINT{0.5, 0.5, 0.5};
constexpr double QUICK_FADE_TIME = 0.2;
constexpr double SLOW_FADE_TIME = 0.4;
constexpr double AMBIENCE_FADE_TIME = 0.5;
const std::string LOCK = "obj_int_lock";

struct Screen {
  std::string key;
  int count = 0;  // Of the items that the arrows go through.
  const ReplayList* replays = nullptr;
  int current_number = 1;
};

enum class Hover { Silent, Sounding };

void SetOffered(const host::Object& object, bool offered) { object.SetVisible(offered).SetInput(offered); }

class Extras : public Module {
 public:
  using Module::Module;

  void Init() override {
    BindSideButtons();
    BindPanelButtons();
    cmn.dialog.common.AddQuestion("setwallpaper", {"ok", [this] { CopyWallpaper(); }});
    cmn.dialog.common.AddQuestion("saveart", {"ok", [this] { CopyConceptArt(); }});
    cmn.effects.AnimateAmbientLight("spr_extra_light");
    ShowItem(wallpapers_, 1);
    ShowCounterField(true);
    MarkTab(wallpapers_);
  }

  void PreOpen() override {
    if (!cmn.menu.is_fromgame()) entries_.Transitions() = {};
    for (const Screen* screen : {&replay_ho_, &replay_mg_}) {
      for (const char* lock : {"_frame_lock", "_button_lock"}) {
        scene["spr_extra_" + screen->key + lock].SetVisible(!entries_.IsBonusChapterWon());
      }
      // Greyed as the bonus chapter's locked button is.
      Button(screen->key + "_button").SetColor(entries_.IsBonusChapterWon() ? host::Color{} : LOCKED_TINT);
    }
    jukebox_.PlayInBackground();
    const std::string& platform = cmn.engine.platform.Name();
    if (platform == "mac" || platform == "ios" || platform == "android") {
      scene["btn_extra_screensaver"].SetEnabled(false);
    }
    SetTransitions();
  }

  void Open() override { cmn.audio.EnvPlay({"rm_extra_track/aud_extra_env"}, AMBIENCE_FADE_TIME); }
  void Close() override {
    ForgetHeldPresses();
    jukebox_.Stop();
  }

 private:
  void BindSideButtons() {
    const auto bind = [this](const std::string& key, Callback action) {
      Bind(key, key + "_pointer", Hover::Sounding, std::move(action));
    };
    for (Screen* screen : {&wallpapers_, &concept_art_, &music_, &bonus_chapter_, &replay_ho_, &replay_mg_}) {
      bind(screen->key, [this, screen] { ShowScreen(*screen); });
    }
    bind("achievements", [this] { cmn.room.GotoRoom(ACHIEVEMENTS_ROOM); });
    bind("collectibles", [this] { cmn.room.GotoRoom(COLLECTIBLES_ROOM); });
    bind("collectibles_2", [this] { cmn.room.GotoRoom(COLLECTIBLES2_ROOM); });
    bind("secretroom", [this] { entries_.SecretRoomPlay(); });
    Bind("mainmenu", "mainmenu_focus", Hover::Silent, [this] {
      cmn.room.GotoRoom(MAIN_MENU_ROOM);
      entries_.Transitions().current.clear();
    });
  }

  void BindPanelButtons() {
    const auto bind = [this](const std::string& key, Callback action, Hover hover = Hover::Silent) {
      Bind(key, key + "_focus", hover, std::move(action));
    };
    bind("change_lft", [this] { ArrowClick(-1); });
    bind("change_rgt", [this] { ArrowClick(1); });
    for (const char* key : {"play", "set", "save"}) bind(key, [this] { ButtonSetClick(); });
    for (const Screen* screen : {&replay_ho_, &replay_mg_}) {
      const auto replay = [this, screen] { entries_.ReplayPlay(*screen->replays, screen->current_number); };
      Bind(screen->key + "_play", screen->key + "_frame_focus", Hover::Silent, replay);
      bind(screen->key + "_button", replay);
    }
    for (int track = 1; track <= music_.count; ++track) {
      const auto play = [this, track] { BtnMusicPlay(track); };
      bind("music_" + to_string(track), play, Hover::Sounding);
    }
  }

  void Bind(const std::string& key, const std::string& highlight, Hover hover, Callback action) {
    const std::string glow = "spr_extra_" + highlight;
    const auto enter = [this, key, glow, hover] {
      if (IsLocked(key) || (key == "play" && counting_)) return cmn.cursors.ShowCursor(CURSOR_DEFAULT);
      GlowEnter(cmn, glow);
      if (hover == Hover::Sounding) cmn.audio.PlaySfx("aud_menter_menu");
    };
    Button(key).OnPress(std::move(action)).OnHover(enter, [this, glow] { GlowLeave(cmn, glow); });
  }

  // A locked play button still answers a press with what opens it, but lights up for no hover.
  bool IsLocked(const std::string& key) const {
    if (key == "play") return play_locked_;
    return key.ends_with("_button") && !entries_.IsBonusChapterWon();
  }

  // Reopens the replay list that was shown last, at the scene that was played last.
  void SetTransitions() {
    const ReplayTransitions transitions = entries_.Transitions();
    for (Screen* screen : {&replay_ho_, &replay_mg_}) {
      if (transitions.current != screen->replays->kind) continue;
      ShowScreen(*screen);
      screen->current_number = std::clamp(transitions.*screen->replays->played, 1, screen->count);
      ShowItem(*screen, screen->current_number);
    }
  }

  void ShowScreen(Screen& screen) {
    if (&screen == current_screen_) return;
    cmn.items.Lock(true);
    Fade(List(music_), 0, QUICK_FADE_TIME);
    for (const Screen* other : {&replay_ho_, &replay_mg_}) Fade(List(*other), 0, SLOW_FADE_TIME);
    Fade(picture_, 0, QUICK_FADE_TIME, [this, &screen] {
      entries_.Transitions().current = screen.replays ? screen.replays->kind : "";
      LayOut(screen);
      FadeIn(screen);
    });
  }

  void LayOut(const Screen& screen) {
    MarkTab(screen);
    scene["txt_extra_title"].SetTextId("str_extra_" + screen.key);
    scene["spr_extra_play_back"].SetAlpha(1);
    if (screen.replays) picture_.SetRes("");
    ShowItem(screen, screen.current_number);

    const bool browsable = screen.count > 0;
    for (const char* arrow : {"change_lft", "change_rgt"})
      Button(arrow).SetAlpha(browsable ? 1 : 0).SetInput(browsable);
    Button("play").SetVisible(&screen != &music_).SetInput(&screen == &bonus_chapter_ || screen.replays);
    ShowCounterField(browsable);
    // Until the main story is won, the bonus chapter's entry wears the lock, as the replays' do: a press only says
    // what opens it.
    const bool bonus_locked = &screen == &bonus_chapter_ && !entries_.IsBonusChapterOpen();
    for (const char* lock : {"spr_extra_play_lock", "spr_extra_bonus_chapter_frame_lock"}) {
      scene[lock].SetVisible(bonus_locked);
    }
    // Locked, the button still answers a press with what opens it, but it is greyed and lights up for no hover.
    play_locked_ = bonus_locked;
    for (const host::Object& part : {Button("play"), scene["txt_extra_play"]}) {
      part.SetColor(bonus_locked ? LOCKED_TINT : host::Color{});
    }
    SetOffered(Button("set"), &screen == &wallpapers_);
    SetOffered(Button("save"), &screen == &concept_art_);
    for (const Screen* other : {&music_, &replay_ho_, &replay_mg_}) {
      SetOffered(List(*other), other == &screen);
      if (other->replays) SetOffered(Button(other->key + "_button"), other == &screen);
    }
  }

  void FadeIn(Screen& screen) {
    for (const Screen* other : {&music_, &replay_ho_, &replay_mg_}) {
      Fade(List(*other).SetAlpha(0), other == &screen ? 1 : 0, SLOW_FADE_TIME);
    }
    const bool has_list = &screen == &music_ || screen.replays;
    Fade(picture_, has_list ? 0 : 1, SLOW_FADE_TIME, [this, &screen] {
      current_screen_ = &screen;
      cmn.items.Lock(false);
    });
  }

  void MarkTab(const Screen& open) {
    for (const Screen* screen : {&wallpapers_, &concept_art_, &music_, &bonus_chapter_, &replay_ho_, &replay_mg_}) {
      scene["spr_extra_" + screen->key + "_open"].SetVisible(screen == &open);
    }
  }

  // Every screen that pages through its items shows where it stands in one look, the flat field of the music's
  // screen, where the play button is away: elsewhere the button stays under the counter without a face of its own,
  // and lights up for no hover, so that no counter reads as a button. Only the bonus chapter's screen shows the button.
  void ShowCounterField(bool counting) {
    counting_ = counting;
    Button("play").SetAlpha(counting ? 0 : 1);
  }

  // Its picture, and its number on the counter.
  void ShowItem(const Screen& screen, int number) {
    if (&screen == &bonus_chapter_) {
      picture_.SetRes(LAYERS + "extra_gameplay");
      counter_.SetTextId("str_extra_play");
      return;
    }
    counter_.SetText(to_string(number) + "/" + to_string(screen.count));
    if (screen.replays) {
      PictureOf(screen).SetRes(LAYERS + "replay/minibacks/" + screen.replays->scenes.at(number - 1));
    } else if (&screen != &music_) {
      picture_.SetRes(LAYERS + screen.key + "/mini/" + to_string(number));
    }
  }

  // The picture changes under the input lock. A press on an arrow meanwhile lands on the lock, and is not lost: it
  // waits for the picture to settle, and then moves the page one step more, as every press of an arrow does.
  void ArrowClick(int step) {
    if (current_screen_->count == 0) return;  // The back key can lift the lock before the screen has changed.
    cmn.audio.PlaySfx("aud_menu_click");
    TurnPage(step);
  }

  void TurnPage(int step) {
    Screen& screen = *current_screen_;
    const int number = (screen.current_number - 1 + step + screen.count) % screen.count + 1;
    if (&screen == &music_) return BtnMusicPlay(number);

    cmn.items.Lock(true);
    scene[LOCK].OnPress([this] { HeldArrowPress(); });
    Fade(PictureOf(screen), 0, QUICK_FADE_TIME, [this, &screen, number] {
      ShowItem(screen, number);
      Fade(PictureOf(screen), 1, QUICK_FADE_TIME, [this, &screen, number] {
        cmn.items.Lock(false);
        screen.current_number = number;
        if (held_steps_.empty() || current_screen_ != &screen) return ForgetHeldPresses();
        const int next = held_steps_.front();
        held_steps_.erase(held_steps_.begin());
        TurnPage(next);
      });
    });
  }

  void HeldArrowPress() {
    const host::Vec2 at = cmn.engine.pointer.Position();
    for (const auto& [arrow, step] : {std::pair{"change_lft", -1}, std::pair{"change_rgt", 1}}) {
      const host::Object button = Button(arrow);
      const host::Vec2 middle = button.StagePosition();
      // The left arrow is the right one mirrored, by a scale of -1.
      const host::Vec2 half{std::abs(button.DrawnSize().x * button.Scale().x) / 2,
                            std::abs(button.DrawnSize().y * button.Scale().y) / 2};
      if (!button.Input() || std::abs(at.x - middle.x) > half.x || std::abs(at.y - middle.y) > half.y) continue;
      cmn.audio.PlaySfx("aud_menu_click");
      held_steps_.push_back(step);
    }
  }

  void ForgetHeldPresses() {
    held_steps_.clear();
    scene[LOCK].OnPress({});
  }

  // The counter follows the track, as it follows the picture on the other screens: left as the screen was opened, it
  // would name one track while another plays.
  void BtnMusicPlay(int track) {
    music_.current_number = track;
    ShowItem(music_, track);
    jukebox_.Toggle(track);
  }

  void ButtonSetClick() {
    cmn.audio.PlaySfx("aud_click_menu");
    if (current_screen_ == &bonus_chapter_) entries_.BonusChapterPlay();
    if (current_screen_ == &wallpapers_) cmn.dialog.DialogWindowShow("common", "setwallpaper");
    if (current_screen_ == &concept_art_) cmn.dialog.DialogWindowShow("common", "saveart");
  }

  // A copy is named for what it is, since the packaged file's own name ("3") says nothing to the player.
  void CopyWallpaper() {
    const std::string number = to_string(wallpapers_.current_number);
    Copy("wallpapers/" + number, "Casebook wallpaper " + number);
  }
  void CopyConceptArt() {
    const std::string number = to_string(concept_art_.current_number);
    Copy("conceptart/" + number + "_conceptart", "Casebook concept art " + number);
  }

  // The question gives way to a word of where the copy went, or of its failure.
  void Copy(const std::string& picture, const std::string& name) {
    const std::optional<std::string> copy = cmn.engine.platform.CopyToDocuments(LAYERS + picture, name);
    if (copy) cmn.dialog.common.SetParameters({*copy});
    cmn.dialog.common.Open(copy ? "copied" : "copyfailed");
  }

  host::Object Button(const std::string& key) const { return scene["btn_extra_" + key]; }
  host::Object List(const Screen& screen) const { return scene["obj_extra_" + screen.key + "_list"]; }
  host::Object PictureOf(const Screen& screen) const {
    return screen.replays ? scene["spr_extra_" + screen.key + "_miniback"] : picture_;
  }

  Screen wallpapers_{"wallpapers", PICTURE_COUNT};
  Screen concept_art_{"conceptart", PICTURE_COUNT};
  Screen music_{"music", Jukebox::TRACK_COUNT};
  Screen bonus_chapter_{"bonus_chapter"};
  Screen replay_ho_{"replayho", HO_REPLAYS.Count(), &HO_REPLAYS};
  Screen replay_mg_{"replaymg", MG_REPLAYS.Count(), &MG_REPLAYS};
  Screen* current_screen_ = &wallpapers_;  // Changes once a switch has finished.
  bool play_locked_ = false;               // The bonus chapter's play button, until the story is won.
  bool counting_ = true;                   // The play button lies under the counter, as a field.
  std::vector<int> held_steps_;            // Arrows pressed while the picture changed, in their order.

  PlayEntries entries_{cmn};
  Jukebox jukebox_{cmn};
  const host::Object picture_ = scene["spr_extra_picture"];
  const host::Object counter_ = scene["txt_extra_play"];
};

}  // namespace

std::unique_ptr<Module> MakeExtras(Hub& hub, const std::string& name) { return MakeModule<Extras>(hub, name); }

}  // namespace casebook::menu
