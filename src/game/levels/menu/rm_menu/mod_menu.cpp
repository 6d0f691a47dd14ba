// The main menu.
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/options_window.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/modules.h"
#include "game/framework/port.h"
#include "game/framework/saved_state.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "game/rules/cursors.h"
#include "game/rules/scene_effects.h"
#include "host/bridge.h"
#include "host/engine.h"
#include "host/platform.h"
#include "host/profiles.h"
#include "host/texts.h"

namespace casebook::menu {
namespace {

using host::Callback;

constexpr double TAP_DELAY = 0.5;
constexpr double PRESSED_SCALE = 1.1;
constexpr double GEAR_STEP = 0.785;
constexpr double GEAR_TURN_TIME = 1;
constexpr double GEAR_REST_TIME = 0.5;
constexpr double PERFORMANCE_WARNING_DELAY = 0.5;
// Sixty steps a second.
constexpr double PARALLAX_STEP_TIME = 1.0 / 60;

const std::vector<ParallaxLayer> PARALLAX_LAYERS{
    {"spr_menu_anim_back", {510, 394}, -30},
    {"anm_menu_anim_2", {-270, -42}, -20},
    {"anm_menu_anim_1", {-270, -42}, 10},
};

// Alpha alone would leave an unseen button enabled, so both are changed together.
void SetShown(const host::Object& object, bool shown) { object.SetEnabled(shown).SetAlpha(shown ? 1 : 0); }

// Init fills in the texts and binds the buttons. PreOpen decides what is shown and starts the
// music and the gear, Open brings the announcements and the parallax, and PreClose halts the gear.
// Buttons act either at once, through OnClick, or after a short swelling, through Tap.
class MainMenu : public Module, public MainMenuRoom {
 public:
  using Module::Module;

  void Init() override {
    BindButtons();
    SetShown(sub_menu_, false);
    SetShown(scene["menu_but_my_profile"], false);
    ShowPlayer();

    const host::Texts& texts = cmn.engine.texts;
    // The same title goes into both the information text and the question on the sequel button.
    const std::string title = texts.Get("window_title_ce");
    const std::string version = cmn.engine.platform.ProjectVersion();
    scene["txt_menu_sub_menu_version_txt"].SetText(texts.Get("txt_sub_menu_version") + version);
    scene["txt_menu_sub_menu_info_txt"].SetText(texts.Get("txt_sub_menu_info_1") + title +
                                                texts.Get("txt_sub_menu_info_2"));
    scene["txt_menu_but_sequel"].SetText(texts.Get("str_btn_sneakpeak_like") + title + "?");
  }

  void PreOpen() override {
    cmn.audio.PlayAudio(Channel::Mus, "aud_main_theme_mus", true);
    cmn.audio.PlayAudio(Channel::Env, MENU_AMBIENCE, true);
    SetShown(sub_menu_, false);
    // The extras button depends on whether that room is loaded at all.
    SetShown(scene["menu_but_extra"], cmn.modules.Find(EXTRAS_ROOM) != nullptr);
    SetShown(scene["menu_but_quit"], !cmn.port.inDevices());
    gearOverAngle();

    const std::string& platform = cmn.engine.platform.Name();
    // Only ever switched on here; on other platforms the button stays as the scene has it.
    if (platform == "pc") SetShown(scene["menu_but_sequel"], true);
    ReduceEffectsOnAndroid(cmn);
    if (platform == "ios") {
      scene["tmr_menu_performance"].StartTimer(PERFORMANCE_WARNING_DELAY,
                                               [this] { cmn.engine.bridge.ShowPerformanceWarning(); });
    }
  }

  void Open() override {
    SavedState& saved = cmn.ox_global;
    // At most one box appears for each opening. If both stories are won and neither is announced,
    // the bonus notice comes now and the secret one the next time. Outside the collector's edition
    // neither is looked at.
    if (cmn.engine.platform.IsCollectorsEdition() && !Announce("bonusunlock", ProgressType::Std, saved.bonusunlock)) {
      Announce("secretunlock", ProgressType::Ext, saved.secretunlock);
    }
    FollowPointer();
  }

  // The gear alternates between a turn and a rest, and either may be going on at this moment. Both
  // are stopped, since the end of one would start the other again.
  void PreClose() override {
    gear_.StopAnimation(host::Property::Angle);
    gear_timer_.SetPlaying(false);
  }

  // Who is on the case, under the title, for as long as there is a profile.
  void ShowPlayer() override {
    const host::CurrentProfile current = cmn.engine.profiles.Current();
    const host::Object line = scene["txt_menu_player"];
    // The text is changed only for a named profile; otherwise the old line stays and is merely
    // hidden.
    if (current.IsNamed()) line.SetTextId("str_menu_player", {current.name});
    line.SetVisible(current.IsNamed());
  }

  bool sub_menu_active() const override { return sub_menu_active_; }
  void openGearSubMenu() {
    Tap("menu_but_gear", [this] { SetSubMenu(true); });
  }
  // The mirror of openGearSubMenu: the sub-menu stays up until the back button has finished its
  // swelling.
  void closeGearSubMenu() override {
    Tap("spr_menu_but_back_button", [this] { SetSubMenu(false); });
  }

 private:
  void BindButtons() {
    OnClick("menu_but_options", [this] { cmn.menu.MenuOptions(); });
    OnClick("menu_but_profile", [this] { cmn.menu.MenuProfile(); });
    OnClick("menu_but_sequel", [this] { cmn.menu.MenuSneakPeak(); });
    OnClick("menu_but_quit", [this] { cmn.menu.MenuQuit(); });
    OnClick("menu_but_moregames", [this] { cmn.engine.bridge.OpenPage(host::Bridge::Page::MoreGames); });
    OnClick("menu_but_personaldata", [this] { cmn.dialog.DialogWindowShow("common", "personaldata"); });
    // These three make the click themselves.
    scene["menu_but_support"].OnPress([this] { cmn.dialog.options.SupportDown(); });
    scene["menu_but_terms"].OnPress([this] { cmn.dialog.options.TermsDown(); });
    scene["menu_but_privacy"].OnPress([this] { cmn.dialog.options.PolicyDown(); });
    scene["menu_but_credits"].OnPress([this] { cmn.menu.MenuCredits(); });
    // The press only starts the swelling; the game or the extras room follows half a second later.
    scene["menu_but_play"].OnPress([this] { Tap("menu_but_play", [this] { cmn.menu.MenuPlay(); }); });
    scene["menu_but_extra"].OnPress([this] { Tap("menu_but_extra", [this] { cmn.menu.MenuExtra(); }); });
    scene["menu_but_gear"].OnPress([this] { openGearSubMenu(); });
    scene["spr_menu_but_back_button"].OnPress([this] { closeGearSubMenu(); });
    // A button added to the menu needs its name here as well to get the hand cursor.
    for (const char* button :
         {"menu_but_play", "menu_but_profile", "menu_but_options", "menu_but_credits", "menu_but_extra",
          "menu_but_quit", "menu_but_sequel", "menu_but_gear", "menu_but_moregames", "menu_but_support",
          "menu_but_terms", "menu_but_privacy", "menu_but_personaldata", "spr_menu_but_back_button"}) {
      cmn.cursors.ShowOver(button, CURSOR_HAND);
    }
  }

  // Sounds the click and acts in the same press, without the delay of Tap. The handler keeps its
  // own copy of the action.
  void OnClick(const std::string& button, Callback action) {
    scene[button].OnPress([this, action = std::move(action)] {
      cmn.dialog.button_click_sound();
      action();
    });
  }

  // The button swells for a moment, in which nothing else can be pressed, and acts then.
  void Tap(const std::string& button, Callback action) {
    cmn.dialog.button_click_sound();
    scene[button].SetScale(PRESSED_SCALE);
    // The name and the action are captured by value, because the timer fires long after Tap has
    // returned. The size is restored before the action, which may leave the room.
    cmn.port.TapDownTimer(TAP_DELAY, [this, button, action = std::move(action)] {
      scene[button].SetScale(1);
      action();
    });
  }

  // The flag that sub_menu_active() reports and what is on the screen change together here.
  void SetSubMenu(bool open) {
    sub_menu_active_ = open;
    SetShown(sub_menu_, open);
  }

  // Tells the player, once, what winning that story has unlocked. False when there is nothing to tell.
  bool Announce(const std::string& notice, ProgressType story, bool& announced) {
    const CommonRecord& record = cmn.ox_global.progress[story].common;
    // A story that has been won but is being played again holds its notice back until that run is
    // over.
    if (!record.gamewin || record.gamestart || announced) return false;
    cmn.dialog.DialogWindowShow("common", notice);
    announced = true;
    // Saved at once and after the flag is set, or the same box would come up again after a
    // restart.
    cmn.profile.Save();
    return true;
  }

  // Each turn starts from the angle reached by the last one, so the gear goes on in one direction.
  // A turn of 1 second and a rest of 0.5 make a cycle of 1.5 seconds.
  void gearOverAngle() {
    gear_.AnimateTo(host::Property::Angle, gear_.Angle() + GEAR_STEP, GEAR_TURN_TIME, host::Curve::Linear,
                    [this] { gear_timer_.StartTimer(GEAR_REST_TIME, [this] { gearOverAngle(); }); });
  }

  void FollowPointer() {
    // A timer runs once, so each step orders the next.
    scene["tmr_menu_anim"].StartTimer(PARALLAX_STEP_TIME, [this] { FollowPointer(); });
    // The result is handed back in at the next step, which lets the layers move on from where they
    // are.
    lean_ = cmn.effects.AnimForCur(PARALLAX_LAYERS, lean_);
  }

  const host::Object sub_menu_ = scene["menu_port_hub_sub_menu"];
  const host::Object gear_ = scene["spr_menu_but_gear"];
  const host::Object gear_timer_ = scene["tmr_gear"];
  bool sub_menu_active_ = false;
  // Where the parallax stood after the last step.
  host::Vec2 lean_;
};

}  // namespace

std::unique_ptr<Module> MakeMainMenu(Hub& hub, const std::string& name) { return MakeModule<MainMenu>(hub, name); }

}  // namespace casebook::menu
