#include "game/rules/collectibles.h"

#include <algorithm>

#include "game/framework/event_queue.h"
#include "game/framework/names.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "game/rules/fading_find.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "game/rules/tutorial_control.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {
namespace {

const std::string ITEMS_TIMER = "tmr_int_collectibles_give";
const std::string PIECES_TIMER = "tmr_int_collectibles2_give";
constexpr double ITEMS_TICK_TIME = 0.5;
constexpr double PIECES_TICK_TIME = 4.8;  // Longer than a counter's stay on screen.

}  // namespace

void Collectibles::CollectiblesInit() {
  items_.clear();
  if (!scene[ITEMS_TIMER].Exists()) scene.Create(host::Kind::Timer, ITEMS_TIMER);
}

void Collectibles::Collectibles2Init() {
  if (!scene[PIECES_TIMER].Exists()) scene.Create(host::Kind::Timer, PIECES_TIMER);
}

void Collectibles::CollectItemMorphing() { FadingFind(cmn, FadingFind::Kind::Collectible).StartCycle(); }

void Collectibles::GetCollectItem(int number) {
  const std::string event = COLLECTIBLES.Event(number);
  const FadingFind item(cmn, FadingFind::Kind::Collectible);
  cmn.interface.BBTHide();  // What the bar said was about what came before.
  cmn.audio.PlaySfx(FIND_SOUND);
  cmn.tutorial.ExplainFirstTime("tutorial_page_20", "tutorial_page_19");
  item.Freeze();
  cmn.ox_global.collectibles.item[event].done = true;
  cmn.effects.PlayEffectHO(item.Sprite().Name(), [this, event] {
    cmn.progress.SetEventDone(event);
    cmn.events.CallEventHandler(event);
  });

  if (std::ranges::count(items_, number) > 0) return;
  items_.push_back(number);
  if (!scene[ITEMS_TIMER].Playing()) TickItems();
}

void Collectibles::CollectiblesLoad() {
  for (int number = 1; number <= COLLECTIBLES.count; ++number) {
    const std::string event = COLLECTIBLES.Event(number);
    if (!cmn.ox_global.collectibles.item[event].done) continue;
    // The record is written at the press and the event marked as the effect ends, so a game closed in between, like
    // a story begun afresh, has the one without the other. The record holds, where the level's order has the event.
    if (ProgressRecord* record = cmn.progress.Find(event)) record->done = true;
    cmn.events.CallEventHandler(event);
  }
}

int Collectibles::CollectiblesGetDoneItems() const { return cmn.ox_global.collectibles.item.CountDone(); }

void Collectibles::GetCollect2Done(const std::string& event) {
  cmn.interface.BBTHide();
  cmn.tutorial.ExplainFirstTime("tutorial_page_23", "tutorial_page_22");
  cmn.audio.PlaySfx(FIND_SOUND);
  cmn.ox_global.collectibles2[event].done = true;

  if (std::ranges::count(pieces_, event) > 0) return;
  pieces_.push_back(event);
  if (!pieces_ticking_) TickPieces();
}

bool Collectibles::IsGetCollect2(const std::string& event) const {
  return !cmn.engine.platform.IsCollectorsEdition() || cmn.ox_global.collectibles2[event].done;
}

void Collectibles::Collectibles2Load() {
  for (int number = 1; number <= COLLECTIBLES2.count; ++number) {
    const std::string event = COLLECTIBLES2.Event(number);
    if (IsGetCollect2(event)) cmn.events.CallEventHandler(event);
  }
}

int Collectibles::Collectibles2GetDoneItems() const { return cmn.ox_global.collectibles2.CountDone(); }

void Collectibles::TickItems() {
  if (!items_.empty()) {
    cmn.interface.ShowFound(Interface::Counter::Collectibles, CollectiblesGetDoneItems());
    items_.erase(items_.begin());
  }
  if (!items_.empty()) scene[ITEMS_TIMER].AttachTo(TIMER_HOLDER).StartTimer(ITEMS_TICK_TIME, [this] { TickItems(); });
}

// Unlike the items' tick, this one runs once more after the last piece, which holds the next piece back.
void Collectibles::TickPieces() {
  pieces_ticking_ = !pieces_.empty();
  if (!pieces_ticking_) return;
  scene[PIECES_TIMER].AttachTo(TIMER_HOLDER).StartTimer(PIECES_TICK_TIME, [this] { TickPieces(); });
  cmn.interface.ShowFound(Interface::Counter::Collectibles2, Collectibles2GetDoneItems());
  pieces_.erase(pieces_.begin());
}

}  // namespace casebook
