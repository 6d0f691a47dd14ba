// The start-up room: three logos and the intro video, which on a phone first wait for permission and consent.
#include <array>
#include <string>

#include "game/dialogs/consent_window.h"
#include "game/dialogs/dialogs.h"
#include "game/framework/log.h"
#include "game/framework/menu_rooms.h"
#include "game/framework/mod_room.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/levels/menu/rooms.h"
#include "game/rules/audio.h"
#include "host/bridge.h"
#include "host/bus.h"
#include "host/display.h"
#include "host/engine.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/value.h"

namespace casebook::menu {
namespace {

using enum host::Curve;
using enum host::Property;
using host::STAGE_HEIGHT;

struct Logo {
  const char* key;    // Names its pictures.
  const char* title;  // For the log.
  // PrepareLogo divides the area to fill by this, so a 2 by 2 picture is scaled by half the
  // stage's width and height.
  host::Vec2 background_size;
  bool is_sound_notice = false;
};
constexpr std::array<Logo, 3> LOGOS{{{"vask", "the first maker's logo", {1366, 768}},
                                     {"runel", "the second maker's logo", {2, 2}},
                                     {"sound", "the sound notice", {1024, 768}, true}}};

const std::string FOLDER = "assets/levels/menu/rm_intro/";
const std::string VIDEO_SOUND = "aud_preintro";
const std::string VIDEO_VOICE = "aud_preintro_voc";
constexpr double IPHONE_X_WIDTH = 1140;
constexpr double PERMISSION_POLL_TIME = 0.5;
constexpr double LOGO_FADE_TIME = 0.8;
constexpr double LOGO_HOLD_TIME = 2.5;
constexpr double SOUND_FADE_TIME = 0.2;
constexpr double TIME_AFTER_VIDEO = 0.6;
constexpr host::Vec2 CONSENT_PLACE{512, 334};
constexpr int ANALYTICS_INTRO_OPENED = 2;
constexpr int ANALYTICS_VIDEO_ENDED = 3;

// Each logo goes through PrepareLogo, ShowLogo, HoldLogo and HideLogo, which then prepares the
// next one or, after the last, plays the video. EndVideo leads on to the main menu. The step_
// field says which logo is up.
class Intro : public Module, public IntroRoom {
 public:
  using Module::Module;

  void Init() override {
    scene.Create(host::Kind::Picture, "empty_obj", host::INTERFACE_LAYER).SetRes(FOLDER + "ce").SetY(-50);
    // The width has to be settled before the input area and the first logo are made, since both
    // are measured by it.
    if (cmn.engine.platform.Name() == "ios" && cmn.engine.bridge.DeviceModel() == "iPhone X") width_ = IPHONE_X_WIDTH;
    logo_.SetInputRect(host::Rect::Centred({width_, STAGE_HEIGHT}));
    ReduceEffectsOnAndroid(cmn);
    PrepareLogo(0);
    cmn.engine.bus.Send(host::LevelLoaded{});
    scene.Create(host::Kind::Timer, permission_timer_.Name(), Name());
  }

  void Open() override {
    // Off a device there is neither permission nor consent to wait for.
    if (!cmn.port.inDevices()) return ShowLogo();
    host::Bridge& bridge = cmn.engine.bridge;
    if (!bridge.MayStart()) {
      // The wait ends by calling Open again, which then finds permission given and goes on to the
      // question of consent.
      AwaitPermission();
    } else if (bridge.HasConsent()) {
      ShowLogo();
    } else {
      gdprShow();
    }
    bridge.Analytics(ANALYTICS_INTRO_OPENED);
  }

  void Close() override {
    notice_.SetActive(false).SetVisible(false);
    // Back to the first logo, so that the room starts from the beginning if it is opened again.
    PrepareLogo(0);
  }

  void gdprShow() override {
    scene["spr_dialog_gdpr_back"].SetY(50).SetAlpha(1);
    const auto fill = [this] { cmn.dialog.gdpr.Open({}); };
    cmn.interface.WindowShow("wnd_dialog_gdpr", fill, CONSENT_PLACE, CONSENT_PLACE);
  }

  // Takes up the start that Open left waiting when it showed the consent window instead of the
  // logos.
  void gdprAcceptNextStep() override {
    if (cmn.engine.platform.Name() == "android") cmn.interface.PauseHide();
    ShowLogo();
  }

 private:
  void AwaitPermission() {
    if (cmn.engine.bridge.MayStart()) return Open();
    // Asks again every half second until the answer is yes; there is no limit to the wait.
    permission_timer_.StartTimer(PERMISSION_POLL_TIME, [this] { AwaitPermission(); });
  }

  // Leaves the logo active but transparent and deaf to presses. ShowLogo and HoldLogo depend on
  // step_ being set here.
  void PrepareLogo(std::size_t step) {
    step_ = step;
    const Logo& logo = LOGOS[step];
    const host::Vec2 back = logo.background_size;
    // Each axis is scaled by itself to cover the whole width: at 1140 wide, a background of 1366
    // is drawn at about 0.83.
    scene["spr_intro_logo_back"].SetRes(FOLDER + "back_" + logo.key).SetScale({width_ / back.x, STAGE_HEIGHT / back.y});

    // The group is stretched over all that the screen shows, and what must keep its proportions undoes that.
    const host::Vec2 screen{cmn.engine.display.StageWidth(), STAGE_HEIGHT};
    const host::Vec2 stretch{screen.x / width_, screen.y / STAGE_HEIGHT};
    // The vertical stretch is 1, because the screen height is taken as STAGE_HEIGHT. A horizontal
    // stretch of 1.25 thus gives 0.8, and the two multiply to 1.
    const double unstretch = stretch.y / stretch.x;
    // The picture of the sound notice is stretched along with the group; only its notice_ object
    // keeps its proportions.
    const double scale = logo.is_sound_notice ? 1 : unstretch;
    scene["spr_intro_logo"].SetRes(FOLDER + "logo_" + logo.key).SetScale({scale, 1});
    notice_.SetScale({unstretch, 1});
    const auto number = [](double value) { return host::ToJson(value); };
    cmn.log.Debug(std::string(logo.title) + " fills a screen of " + number(screen.x) + " by " + number(screen.y) +
                  ", stretched by " + number(stretch.x) + " by " + number(stretch.y) + "; it is drawn at " +
                  number(scale) + " of its width");
    // The press is bound now but works only once HoldLogo turns input on, so a logo can't be
    // dismissed while it fades in.
    logo_.SetScale(stretch).SetInput(false).SetAlpha(0).SetActive(true).OnPress([this] { HideLogo(); });
  }

  void ShowLogo() {
    if (LOGOS[step_].is_sound_notice) {
      cmn.audio.PlaySfx("aud_picture");
      notice_.SetVisible(true);
    }
    logo_.SetAlpha(0).AnimateTo(Alpha, 1, LOGO_FADE_TIME, Linear, [this] { HoldLogo(); });
  }

  void HoldLogo() {
    if (LOGOS[step_].is_sound_notice) notice_.SetActive(true);
    // Alpha is already 1, so this animation changes nothing and serves as a clock of 2.5 seconds.
    // Being on Alpha, it is displaced by the fade when a press comes first.
    logo_.SetInput(true).AnimateTo(Alpha, 1, LOGO_HOLD_TIME, Linear, [this] { HideLogo(); });
  }

  // The fade takes the place of the hold, whose end therefore never comes.
  void HideLogo() {
    logo_.SetInput(false).AnimateTo(Alpha, 0, LOGO_FADE_TIME, Linear, [this] {
      // At step 2 of the three logos, 2 + 1 equals the size and the video follows.
      if (step_ + 1 == LOGOS.size()) return PlayVideo();
      PrepareLogo(step_ + 1);
      ShowLogo();
    });
  }

  void PlayVideo() {
    // The window's callback reports a skip, the video's own callback a natural end. Both lead to
    // EndVideo.
    cmn.interface.DialogVideoShow("obj_intro_video", true, [this] { EndVideo(true); });
    video_.PlayVideo([this] { EndVideo(false); });
    cmn.audio.PlaySfx(VIDEO_SOUND);
    cmn.audio.PlayAudio(Channel::Voc, VIDEO_VOICE);
    if (!cmn.engine.platform.IsCollectorsEdition()) return;
    // Unseen for 35.2 seconds, faded in by 35.5, held until 36.9 and gone at 37.
    scene["spr_intro_video_ce"].Animate(
        Alpha, {{0, Linear, 0}, {35.2, Linear, 0}, {35.5, Linear, 1}, {36.9, Linear, 1}, {37, Linear, 0}});
  }

  void EndVideo(bool skipped) {
    // Or a video that is skipped in its last moment would still end by itself.
    video_.StopPlaying();
    cmn.interface.DialogVideoHide();
    // After a natural end the sound effect is left to run out, while the voice is stopped in both
    // cases.
    if (skipped) cmn.audio.StopAudio(Channel::Sfx, VIDEO_SOUND, SOUND_FADE_TIME);
    if (cmn.port.inDevices()) cmn.engine.bridge.Analytics(ANALYTICS_VIDEO_ENDED, skipped ? "yes" : "no");
    cmn.audio.StopAudio(Channel::Voc, VIDEO_VOICE, SOUND_FADE_TIME);
    // The 0.6 seconds are longer than the 0.2 in which the sounds fade, so they are silent before
    // the menu opens.
    scene["tmr_intro_videoend"].AttachTo(TIMER_HOLDER).StartTimer(TIME_AFTER_VIDEO, [this] {
      cmn.room.GotoRoom(MAIN_MENU_ROOM);
    });
    if (cmn.port.inDevices()) cmn.engine.bus.Send(host::LoadingScreen{});
  }

  const host::Object logo_ = scene["obj_intro_logo"];
  const host::Object notice_ = scene["obj_intro_anims"];
  const host::Object video_ = scene["vid_intro_video"];
  const host::Object permission_timer_ = scene["tmr_intro_gamecanstart"];
  // The width that the logo group is laid out for, before it is stretched to the screen.
  double width_ = host::STAGE_WIDTH;
  std::size_t step_ = 0;
};

}  // namespace

std::unique_ptr<Module> MakeIntro(Hub& hub, const std::string& name) { return MakeModule<Intro>(hub, name); }

}  // namespace casebook::menu
