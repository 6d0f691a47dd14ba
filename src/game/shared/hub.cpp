/*
 * Builds the services of the game as one block and gives them a common hub through which they
 * reach one another. Each service gets the hub at construction, and the hub's own members are
 * references into the block. A new service therefore needs its include, a member in the block and
 * a binding in the constructor's list, besides its declaration in the hub.
 */
#include "game/shared/hub.h"

#include "game/levels/common/achievements.h"
#include "game/levels/common/agents.h"
#include "game/levels/common/audio.h"
#include "game/levels/common/collectibles.h"
#include "game/levels/common/cursors.h"
#include "game/levels/common/deploy_inventory.h"
#include "game/levels/common/dialogues.h"
#include "game/levels/common/gates.h"
#include "game/levels/common/hidden_objects.h"
#include "game/levels/common/hints.h"
#include "game/levels/common/hud_rules.h"
#include "game/levels/common/items.h"
#include "game/levels/common/map_rules.h"
#include "game/levels/common/minigames.h"
#include "game/levels/common/morphs.h"
#include "game/levels/common/narration.h"
#include "game/levels/common/notes.h"
#include "game/levels/common/progress.h"
#include "game/levels/common/scene_effects.h"
#include "game/levels/common/secret_hunt.h"
#include "game/levels/common/stopwatches.h"
#include "game/levels/common/tutorial_control.h"
#include "game/levels/common/videos.h"
#include "game/shared/dialogs/dialogs.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/mod_interface.h"
#include "game/shared/level_loader.h"
#include "game/shared/log.h"
#include "game/shared/menu_flow.h"
#include "game/shared/mod_room.h"
#include "game/shared/mod_subroom.h"
#include "game/shared/modules.h"
#include "game/shared/port.h"
#include "game/shared/profile_keeper.h"
#include "host/engine.h"

namespace casebook {

// Members are built from top to bottom and destroyed from bottom to top, so their order here
// decides which service outlives which.
struct Hub::Services {
  Hub& hub;
  LevelDescription game{};
  // Built ahead of the other services, so it is still there while they are destroyed.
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
  // Depends on the same order: the loader goes first, then the modules, then the services above
  // them.
  LevelLoader level{hub};
};

// The services are built while the hub's references to them are still unbound, so a service's
// constructor may keep the hub but must not reach another service through it. Members are
// initialised in the order of their declaration in the class, whatever the order of this list, so
// services_ must be declared ahead of the references that are read from it.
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

// Defined here because Services is a complete type only in this file, and an owning pointer needs
// the complete type to delete it.
Hub::~Hub() = default;

}  // namespace casebook
