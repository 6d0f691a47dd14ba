/*
 * Builds the game's services together and gives them one hub through which to reach each other.
 * The constructor makes a single Services object and binds the hub's references to its members, so
 * that a service such as LevelLoader can write `cmn.modules` or `cmn.profile`. Each service is
 * handed the hub; only the level description goes without. Order matters: members are built as
 * they are declared and destroyed in reverse.
 */
#include "game/framework/hub.h"

#include "game/console/cheater.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/menu_flow.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/event_queue.h"
#include "game/framework/level_loader.h"
#include "game/framework/log.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/modules.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/achievements.h"
#include "game/rules/agents.h"
#include "game/rules/audio.h"
#include "game/rules/collectibles.h"
#include "game/rules/cursors.h"
#include "game/rules/deploy_inventory.h"
#include "game/rules/dialogues.h"
#include "game/rules/gates.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/hud_rules.h"
#include "game/rules/items.h"
#include "game/rules/map_rules.h"
#include "game/rules/minigames.h"
#include "game/rules/morphs.h"
#include "game/rules/narration.h"
#include "game/rules/notes.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "game/rules/secret_hunt.h"
#include "game/rules/stopwatches.h"
#include "game/rules/tutorial_control.h"
#include "game/rules/videos.h"
#include "host/engine.h"

namespace casebook {

// A new service belongs before `modules`, or it would be gone by the time a level's own code is
// destroyed. To be reached through the hub it also needs a reference there, bound in the
// constructor below.
struct Hub::Services {
  // Stays first, because the initialisers below read it.
  Hub& hub;
  LevelDescription game{};
  Log log{hub};
  EventQueue events{hub};
  RoomSwitcher room{hub};
  SubroomStack subroom{hub};
  ProfileKeeper profile{hub};
  MenuFlow menu{hub};
  Dialogs dialog{hub};
  Port port{hub};
  Interface interface { hub };
  Progress progress{hub};
  Cursors cursors{hub};
  Audio audio{hub};
  Items items{hub};
  Narration narration{hub};
  Hints hints{hub};
  HiddenObjects ho{hub};
  Minigames minigames{hub};
  DeployInventory deploy{hub};
  MapRules map{hub};
  TutorialControl tutorial{hub};
  Gates gates{hub};
  HudRules hud{hub};
  Notes notes{hub};
  Dialogues dialogues{hub};
  Videos videos{hub};
  Agents agents{hub};
  SceneEffects effects{hub};
  Achievements achievements{hub};
  Stopwatches stopwatches{hub};
  Collectibles collectibles{hub};
  Morphs morphs{hub};
  SecretHunt secret{hub};
  // Last, so that a level's own code is destroyed while the services are still there.
  Modules modules{hub};
  // Built last and destroyed first, while `modules`, to which it adds the level's rooms, is still
  // there.
  LevelLoader level{hub};
};

// The services receive `*this` while the hub is still under construction. Their constructors may
// keep it, but must not reach for another service through it, as those references are bound only
// afterwards. `engine` and `ox_global` are not owned and must outlive the hub.
Hub::Hub(host::Engine& engine, SavedState& ox_global)
    : engine(engine),
      scene(engine.scene),
      ox_global(ox_global),
      services_(new Services{*this}),
      game(services_->game),
      log(services_->log),
      events(services_->events),
      room(services_->room),
      subroom(services_->subroom),
      modules(services_->modules),
      level(services_->level),
      profile(services_->profile),
      menu(services_->menu),
      dialog(services_->dialog),
      port(services_->port),
      interface(services_->interface),
      progress(services_->progress),
      cursors(services_->cursors),
      audio(services_->audio),
      items(services_->items),
      narration(services_->narration),
      hints(services_->hints),
      ho(services_->ho),
      minigames(services_->minigames),
      deploy(services_->deploy),
      map(services_->map),
      tutorial(services_->tutorial),
      gates(services_->gates),
      hud(services_->hud),
      notes(services_->notes),
      dialogues(services_->dialogues),
      videos(services_->videos),
      agents(services_->agents),
      effects(services_->effects),
      achievements(services_->achievements),
      stopwatches(services_->stopwatches),
      collectibles(services_->collectibles),
      morphs(services_->morphs),
      secret(services_->secret) {}

// Defaulted here, where Services is a complete type, as deleting it requires.
Hub::~Hub() = default;

// Takes over `console`; null leaves the hub without one.
void Hub::ReplaceConsole(std::unique_ptr<Cheater> console) {
  cheater_.reset();  // The old console's objects go before the new one makes its own.
  cheater_ = std::move(console);
}

}  // namespace casebook
