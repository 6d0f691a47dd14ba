/*
 * Shows the page for a first find and marks the page it overtakes as shown, so that it needn't
 * come up later.
 */
#include "game/levels/common/collection_tutorial.h"

#include "game/levels/common/progress.h"
#include "game/levels/common/tutorial_control.h"
#include "game/shared/saved_state.h"

namespace casebook {

void ExplainFirstFind(Hub& cmn, const std::string& page, const std::string& overtaken) {
  const ProgressRecord* tutorial = cmn.progress.Find(TutorialEvent(ProgressType::Std));
  // The record may be missing, so it is tested before its start flag is read.
  if (cmn.ox_global.Common().chapter != "level1" || !tutorial || !tutorial->start) return;
  cmn.tutorial.TutorialShow(page);
  if (!overtaken.empty()) cmn.tutorial.TutorialSetShown(overtaken);
}

}  // namespace casebook
