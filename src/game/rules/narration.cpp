/*
 * Builds the id of a narration line and sends it to the bar. The variant number comes first and
 * the mode's suffix last, as in "bbt_x_2_ce". The counters that choose the variants are in the
 * saved state, under the id without number or suffix.
 */
#include "game/rules/narration.h"

#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/audio.h"
#include "host/diagnostics.h"
#include "host/engine.h"
#include "host/random.h"
#include "host/texts.h"

namespace casebook {
namespace {

const std::string ICON_FOLDER = "assets/levels/common/character_icon/";
const std::string WRONG_USE = "bbt_wrongapply";
constexpr int WRONG_USE_VARIANTS = 3;

std::string Suffix(ProgressType type) {
  if (type == ProgressType::Ext) return "_ce";
  return type == ProgressType::Scr ? "_sc" : "";
}

}  // namespace

void Narration::ShowBbt(const std::string& text_id, const NarrationOptions& options) {
  if (!cmn.ox_global.IsOn(Help::Text)) return;
  std::string line = text_id;
  // With a count of 1 the id gets no number and no counter is touched.
  if (options.count > 1) line += "_" + std::to_string(NextVariant(text_id, options));
  line += Suffix(cmn.ox_global.currentprogress);
  cmn.engine.diagnostics.Record(host::Diagnostics::Kind::Narration, line);
  cmn.interface.BBTShow(line, options.icon.empty() ? std::string() : ICON_FOLDER + options.icon);
}

bool Narration::HasLine(const std::string& text_id) const {
  return cmn.engine.texts.Has(text_id + Suffix(cmn.ox_global.currentprogress));
}

void Narration::WrongApply() {
  int& variant = cmn.ox_global.wrongapply[WRONG_USE];
  variant = cmn.engine.random.BetweenExcept(1, WRONG_USE_VARIANTS, variant);
  // The number is already in the id, so the default count of 1 keeps `ShowBbt` from adding
  // another.
  ShowBbt(WRONG_USE + "_" + std::to_string(variant));
  cmn.audio.PlaySfx("aud_clk_wrong");
}

// The counter holds the variant last shown when drawing, but the next one due when going in turn.
// With a count of 3, a counter of 3 shows variant 3 and stores 3 % 3 + 1 = 1. A value outside the
// range, as after a count has shrunk, starts again at 1.
int Narration::NextVariant(const std::string& text_id, const NarrationOptions& options) {
  int& counter = cmn.ox_global.bbt[text_id];
  if (counter < 1 || counter > options.count) counter = 1;
  if (options.random) return counter = cmn.engine.random.BetweenExcept(1, options.count, counter);
  const int variant = counter;
  counter = variant % options.count + 1;
  return variant;
}

}  // namespace casebook
