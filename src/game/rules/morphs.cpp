/*
 * Handles the taking of morphing objects and their state after a load. A take marks the event both
 * in the level's progress and in the morph record, and its handler runs when the pick-up effect
 * ends. A load copies the morph record's marks back into the progress and runs the handlers again.
 */
#include "game/rules/morphs.h"

#include "game/framework/event_queue.h"
#include "game/framework/log.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/fading_find.h"
#include "game/rules/progress.h"
#include "game/rules/scene_effects.h"
#include "game/rules/tutorial_control.h"
#include "host/engine.h"
#include "host/platform.h"

namespace casebook {

void Morphs::MorphItemMorphing() { FadingFind(cmn, FadingFind::Kind::Morph).StartCycle(); }

void Morphs::GetMorphItem(const std::string& event) {
  cmn.interface.BBTHide();  // What the bar said was about what came before.
  cmn.tutorial.ExplainFirstTime("tutorial_page_26", "tutorial_page_25");
  cmn.achievements.CountGetMorphCollect();
  cmn.progress.SetEventDone(event);
  cmn.ox_global.morph.event[event].done = true;

  const FadingFind object(cmn, FadingFind::Kind::Morph);
  object.Freeze();
  // The handler deletes the object's parent, so it has to wait for the effect. It gets its own
  // copy of `event`, as it runs after this method has returned.
  cmn.effects.PlayEffectHO(object.Sprite().Name(), [this, event] { cmn.events.CallEventHandler(event); });
  cmn.audio.PlaySfx(FIND_SOUND);
  cmn.interface.ShowFound(Interface::Counter::Morph, MorphGetDoneItems());
}

// Outside the collector's edition each object counts as taken, so `MorphLoad` runs all the
// handlers and clears the objects away.
bool Morphs::IsGetMorph(const std::string& event) const {
  return !cmn.engine.platform.IsCollectorsEdition() || cmn.ox_global.morph.event[event].done;
}

void Morphs::MorphLoad() {
  for (int number = 1; number <= MORPHS.count; ++number) {
    const std::string event = MORPHS.Event(number);
    // As for the collectibles: a story begun afresh keeps the record of what was taken.
    if (ProgressRecord* record = cmn.progress.Find(event); record && cmn.ox_global.morph.event[event].done) {
      record->done = true;
    }
    if (IsGetMorph(event)) cmn.events.CallEventHandler(event);
  }
}

int Morphs::MorphGetDoneItems() const {
  const int done = cmn.ox_global.morph.event.CountDone();
  cmn.log.Debug("morphing objects found: " + std::to_string(done) + " of " + std::to_string(MORPHS.count));
  return done;
}

}  // namespace casebook
