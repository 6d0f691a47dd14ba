#include "game/levels/secretroom/mod_secretroom.h"

#include <map>
#include <string>

#include "game/framework/level_loader.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/level_widgets.h"
#include "game/hud/mod_interface.h"
#include "game/levels/secretroom/location.h"
#include "game/rules/audio.h"
#include "game/rules/secret_hunt.h"

namespace casebook::secretroom {
namespace {

const std::string START_ROOM = "rm_entrancetoheadquarters_secret";

LevelDescription Describe() {
  LevelDescription game{.rooms = {
                            Location("rm_courtyard_secret", "level2/env/aud_courtyard_env"),
                            Location(START_ROOM, "level2/env/aud_entrancetoheadquarters_env"),
                            Location("rm_shadestudy_secret", "level2/env/aud_shadestudy_env"),
                            Location("rm_storage_secret", "level2/env/aud_storage_env"),
                        }};
  for (const ModuleRow& room : game.rooms) game.progress_names_room.push_back({"opn_" + GetObjectName(room.name)});
  for (const SecretTask& task : SECRET_TASKS) game.progress_names_room.push_back({task.Event()});
  return game;
}

}  // namespace

std::map<std::string, TutorialPage> TutorialPages() {
  constexpr double LEFT = 1.57;
  constexpr double DOWN = 3.14;
  // The task counter and the clock keep to the left edge of a wide window, so the arrows that point at them go
  // with them. The badges and the cells of the panel lie where their arrows point, one arrow for each of the four
  // badges that the badges page speaks of, and one for the first task's cell, which that page's box comes up for
  // as it lights.
  return {
      {WELCOME_PAGE, {.noskip = true, .position = {512, 200}}},
      {"tutorial_page_2_secret", {.position = {650, 325}, .arrows = {{{180, -15}, LEFT, "obj_int_morph_secret"}}}},
      {"tutorial_page_3_secret", {.position = {450, 450}, .arrows = {{{165, 0}, LEFT, "int_timer_secret"}}}},
      {"tutorial_page_4_secret",
       {.position = {512, 384},
        .arrows = {{{248, 600}, DOWN}, {{319, 600}, DOWN}, {{681, 600}, DOWN}, {{752, 600}, DOWN}}}},
      {"tutorial_page_5_secret", {.position = {650, 325}, .arrows = {{{-100, -85}, DOWN, "obj_int_morph_secret"}}}},
      {"tutorial_page_6_secret", {.position = {512, 384}, .arrows = {{{380, 600}, DOWN}}}},
  };
}

void SecretRoomLevel::Start(const StartParameter& param) {
  cmn.interface.WidgetsAdd(SecretRoomWidgets());
  cmn.game = Describe();
  if (!cmn.level.LevelLoad(cmn.level.Name(), ProgressType::Secret, START_ROOM, param, menu_rooms_)) return;

  // The first room opens only after its fade from black, and so after all this.
  cmn.secret.MorphingSecretLoad();
  cmn.ox_global.MakeTutorial(ProgressType::Secret, TutorialPages());
  cmn.audio.PlayMusEnv();
  cmn.interface.SecretSetTimer();
  cmn.interface.UpdateAchievpanel();
  cmn.ox_global.secret.game = false;
}

}  // namespace casebook::secretroom
