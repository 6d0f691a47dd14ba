/*
 * Runs one room of the hunt, from its ambience to the answer to a wrong press. Init hands the
 * room's pieces to the shared hunt rules and sets up the handlers, PreOpen starts the ambience,
 * and Open then shows the welcome page or starts the task. A press on the miss area is checked
 * against the pieces in the scene before it is answered. Object and event names are built from the
 * room's name, so the scene has to follow the same pattern.
 */
#include "game/levels/secretroom/location.h"

#include <cmath>
#include <memory>
#include <utility>

#include "game/framework/collection_records.h"
#include "game/framework/event_queue.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/scene_effects.h"
#include "game/rules/secret_hunt.h"
#include "game/rules/tutorial_control.h"
#include "host/engine.h"
#include "host/pointer.h"

namespace casebook::secretroom {
namespace {

constexpr double AMBIENCE_FADE_TIME = 2.5;
constexpr double MISS_RING_ALPHA = 0.9;
constexpr double MISS_RING_GROWTH = 1.7;
constexpr double MISS_RING_TIME = 0.35;
constexpr auto MISS_SOUND = "aud_clk_wrong";
// Above this a piece that fades in or out can be seen.
constexpr double PIECE_SEEN_ALPHA = 0.1;

class SecretLocation : public Module {
 public:
  SecretLocation(Hub& hub, const std::string& name, std::string ambience)
      : Module(hub, name), ambience_(std::move(ambience)) {}

  void Init() override {
    scene["obj_timer_start"].OnPress([this] { cmn.interface.SecretStartTimer(); });
    scene[miss_area_].OnPress([this] { AnswerAMiss(); });
    for (const SecretTask& task : SECRET_TASKS) cmn.secret.SecretroomhAddObj(Name(), task.name, task.pieces);
    // The performance mode has nothing to switch here.
    cmn.events.AddSubscriber(
        game_mode_event_, [this] { UpdateSparkles(); }, Name());
  }

  void PreOpen() override { cmn.audio.EnvPlay({ambience_}, AMBIENCE_FADE_TIME); }

  void Open() override {
    // Raises the event that Init subscribed to, so the sparkles are brought up to date at each
    // opening.
    cmn.events.CallEventHandler(game_mode_event_);
    if (IsWelcomeDue()) {
      cmn.tutorial.TutorialShow(WELCOME_PAGE);
    } else {
      cmn.secret.StartMorhpTask();
    }
  }

 private:
  // A piece takes a press only while it is fully shown, but a press on one that is still fading in or out fell on
  // something plainly there, and is told nothing rather than told it missed.
  void AnswerAMiss() {
    const host::Vec2 at = cmn.engine.pointer.Position();
    if (APieceShowsAt(at)) return;
    const host::Object ring = scene[miss_ring_];
    // The last miss left the ring faded out at 1.7 times its size, so all of it is set back before
    // the animations start.
    ring.SetPosition(at).SetScale(1).SetAlpha(MISS_RING_ALPHA);
    ring.AnimateTo(host::Property::Alpha, 0, MISS_RING_TIME, host::Curve::EaseOut);
    ring.AnimateTo(host::Property::ScaleX, MISS_RING_GROWTH, MISS_RING_TIME, host::Curve::EaseOut);
    ring.AnimateTo(host::Property::ScaleY, MISS_RING_GROWTH, MISS_RING_TIME, host::Curve::EaseOut);
    cmn.audio.PlayAudio(Channel::Sfx, MISS_SOUND);
  }

  bool APieceShowsAt(host::Vec2 at) const {
    for (const SecretTask& task : SECRET_TASKS) {
      for (int number = 1; number <= task.pieces; ++number) {
        const host::Object piece =
            scene["spr_" + GetObjectName(Name()) + "_" + task.name + "_" + std::to_string(number)];
        if (!piece.Exists() || !piece.Visible() || piece.Alpha() <= PIECE_SEEN_ALPHA) continue;
        const host::Vec2 middle = piece.StagePosition();
        // Half the drawn size on each side of the middle, edges included: a piece 80 wide at x 300
        // answers from 260 to 340. The test is a box, so the empty corners of a picture count too.
        const host::Vec2 half = piece.DrawnSize() * 0.5;
        if (std::abs(at.x - middle.x) <= half.x && std::abs(at.y - middle.y) <= half.y) return true;
      }
    }
    return false;
  }

  void UpdateSparkles() {
    cmn.effects.TurnChildGfx({Name()}, Name(), cmn.ox_global.IsOn(Help::SparkleHo) ? SPARKLE_RES : "");
  }

  bool IsWelcomeDue() const {
    if (!cmn.ox_global.IsOn(Help::Tutorial)) return false;
    const TutorialState* tutorial = cmn.ox_global.FindTutorial(ProgressType::Secret);
    // The lookup by `at` throws on a missing page, so `contains` has to come first. Without a
    // record or the page, the task starts at once.
    return tutorial && tutorial->pages.contains(WELCOME_PAGE) && !tutorial->pages.at(WELCOME_PAGE).shown;
  }

  // The names below call Name(), which works here because the base is constructed before the
  // members.
  const std::string ambience_;
  const std::string miss_area_ = "obj_" + GetObjectName(Name()) + "_miss";
  const std::string miss_ring_ = "spr_" + GetObjectName(Name()) + "_miss";
  const std::string game_mode_event_ = "update_game_mode_" + GetObjectName(Name());
};

}  // namespace

ModuleRow Location(const std::string& room, const std::string& ambience) {
  // The ambience is captured by value, since the row is used after this call's arguments are gone.
  return {room,
          [=](Hub& hub, const std::string& name) { return std::make_unique<SecretLocation>(hub, name, ambience); }};
}

}  // namespace casebook::secretroom
