#include "game/levels/secretroom/location.h"

#include <memory>
#include <utility>

#include "game/framework/event_queue.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/scene_effects.h"
#include "game/rules/secret_hunt.h"
#include "game/rules/tutorial_control.h"

namespace casebook::secretroom {
namespace {

constexpr double AMBIENCE_FADE_TIME = 2.5;

class SecretLocation : public Module {
 public:
  SecretLocation(Hub& hub, const std::string& name, std::string ambience)
      : Module(hub, name), ambience_(std::move(ambience)) {}

  void Init() override {
    scene["obj_timer_start"].OnPress([this] { cmn.interface.SecretStartTimer(); });
    for (const SecretTask& task : SECRET_TASKS) cmn.secret.SecretroomhAddObj(Name(), task.name, task.pieces);
    // The performance mode has nothing to switch here.
    cmn.events.AddSubscriber(
        game_mode_event_, [this] { UpdateSparkles(); }, Name());
  }

  void PreOpen() override { cmn.audio.EnvPlay({ambience_}, AMBIENCE_FADE_TIME); }

  void Open() override {
    cmn.events.CallEventHandler(game_mode_event_);
    if (IsWelcomeDue()) {
      cmn.tutorial.TutorialShow(WELCOME_PAGE);
    } else {
      cmn.secret.StartMorhpTask();
    }
  }

 private:
  void UpdateSparkles() {
    cmn.effects.TurnChildGfx({Name()}, Name(), cmn.ox_global.IsOn(Help::SparkleHo) ? SPARKLE_RES : "");
  }

  bool IsWelcomeDue() const {
    if (!cmn.ox_global.IsOn(Help::Tutorial)) return false;
    const TutorialState* tutorial = cmn.ox_global.FindTutorial(ProgressType::Secret);
    return tutorial && tutorial->pages.contains(WELCOME_PAGE) && !tutorial->pages.at(WELCOME_PAGE).shown;
  }

  const std::string ambience_;
  const std::string game_mode_event_ = "update_game_mode_" + GetObjectName(Name());
};

}  // namespace

ModuleRow Location(const std::string& room, const std::string& ambience) {
  return {room,
          [=](Hub& hub, const std::string& name) { return std::make_unique<SecretLocation>(hub, name, ambience); }};
}

}  // namespace casebook::secretroom
