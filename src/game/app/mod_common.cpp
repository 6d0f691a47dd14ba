/*
 * Runs the game one level at a time. Each start loads the shared texts and scene, builds a new
 * hub, sets it up and hands it the level to run, and ending the level drops that hub. Between
 * levels the pointer to the hub is null, so the save queries test it before they ask anything of
 * it.
 */
#include "game/app/mod_common.h"

#include <stdexcept>
#include <utility>

#include "game/app/message_router.h"
#include "game/console/cheat_keys.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/profile_keeper.h"
#include "game/framework/level_loader.h"
#include "game/framework/mod_room.h"
#include "game/framework/mod_subroom.h"
#include "game/framework/names.h"
#include "game/framework/port.h"
#include "game/hud/mod_interface.h"
#include "game/rules/achievements.h"
#include "game/rules/collectibles.h"
#include "game/rules/cursors.h"
#include "game/rules/hints.h"
#include "host/diagnostics.h"
#include "host/json_writer.h"
#include "host/messages.h"
#include "host/platform.h"
#include "host/pointer.h"
#include "host/texts.h"

namespace casebook {
namespace {

const std::string LOADING_PICTURE = "spr_common_loading";
constexpr double SMALL_DESCRIPTION_FONT = 14;

void SetUp(Hub& cmn) {
  cmn.room.Init();
  cmn.subroom.Init();
  cmn.interface.Init();
  cmn.dialog.Init();
  cmn.port.Init();
  cmn.cursors.Init();
  cmn.hints.Init();
  cmn.achievements.AchievementsInit();
  cmn.collectibles.CollectiblesInit();
  cmn.collectibles.Collectibles2Init();
  SetChapterKeys(cmn);
  // The description fields go by mode, as in "txt_dialog_gamemode_" + NameOf(GameMode::Casual) +
  // "_desc", so a new mode with a description has to join this list to get the smaller font.
  if (cmn.port.HasLongTexts()) {
    for (const GameMode mode : {GameMode::Casual, GameMode::Advanced, GameMode::Hardcore}) {
      cmn.scene["txt_dialog_gamemode_" + NameOf(mode) + "_desc"].SetFontSize(SMALL_DESCRIPTION_FONT);
    }
  }
  cmn.scene.Create(host::Kind::Group, TIMER_HOLDER, host::LEVEL_LAYER);
}

}  // namespace

Game::Game(host::Engine& engine, LevelTable levels) : engine_(engine), levels_(std::move(levels)) {}

// Defined here because the header only declares MessageRouter, and unique_ptr needs the whole type
// to delete it.
Game::~Game() = default;

void Game::Start(const std::optional<std::string>& level, const StartParameter& param) {
  ox_global_.gamemode = GameMode::Advanced;  // Holds only for as long as there is no profile to read.
  engine_.texts.Load("assets/strings");
  engine_.texts.Load("assets/strings_ce");
  engine_.scene.Load("assets/shared/mod_common");
  // Leaving here builds neither router nor hub, so on a first start no message is handled and
  // nothing is offered for saving.
  if (engine_.platform.Name() == "android" && !IsExpansionDataReady()) return;

  // The router keeps a reference to the pointer itself, not to a hub. It can therefore come before
  // the first hub and still reach every later one.
  if (!level && !param) router_ = std::make_unique<MessageRouter>(engine_, hub_);
  hub_ = std::make_unique<Hub>(engine_, ox_global_);
  SetUp(*hub_);

  const std::string name = level.value_or(MENU_LEVEL);
  // Checked before `at`, so that the error names the level.
  if (!HasLevel(name)) throw std::runtime_error("there is no level '" + name + "'");
  hub_->level.StartLevel(name, levels_.at(name), param);
  hub_->profile.TellFailedSave();  // Of the save that the level switch made, or of one that the last level left untold.
}

void Game::EndLevel() { hub_.reset(); }

bool Game::HasLevel(const std::string& level) const { return levels_.contains(level); }

std::optional<host::Value> Game::SaveState() const {
  if (!hub_ || !hub_->profile.MayStore()) return {};
  return StateAsSaved();
}

std::optional<std::string> Game::SaveStateAsJson() const {
  if (!hub_ || !hub_->profile.MayStore()) return {};
  host::JsonWriter json;
  ox_global_.Write(json);
  return json.Take();
}

// A record that fails to load leaves the present state untouched.
bool Game::LoadState(const host::Value& record) {
  std::optional<SavedState> state = SavedState::Load(record);
  if (state) ox_global_ = std::move(*state);
  return state.has_value();
}

bool Game::SavesAtExit() const { return hub_ && hub_->level.Name() != MENU_LEVEL; }

host::Value Game::StateAsSaved() const { return ox_global_.Save(); }

// Until it is, there is only the loading picture; the system starts the game anew when the download is over.
bool Game::IsExpansionDataReady() {
  const std::string state = engine_.platform.ExpansionDataState();
  // Any state but these two counts as ready. On "error" the picture stays up too, but touch and
  // zoom are left alone.
  const bool ready = state != "download" && state != "error";
  if (!ready) engine_.diagnostics.Debug("the expansion data is not ready: " + state);
  const host::Object picture = engine_.scene[LOADING_PICTURE];
  picture.SetEnabled(!ready).SetAlpha(ready ? 0 : 1);
  if (!ready) picture.AttachTo(host::LEVEL_LAYER);
  if (state == "download") {
    engine_.pointer.SetMultiTouch(false);
    engine_.bus.Send(host::ZoomControl{.zoom = false});
  }
  return ready;
}

}  // namespace casebook
