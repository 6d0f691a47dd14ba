/*
 * Chains three steps: the pieces are hung on the pivot, the pivot turns and holds the sequence,
 * and only then do the pieces go home.
 */
#include "game/kit/ring.h"

#include "game/framework/hub.h"
#include "game/kit/scene_steps.h"
#include "host/scene.h"

namespace casebook {

Step TurnRing(const RingTurn& turn) {
  const std::string pivot(turn.pivot);
  const std::string home(turn.home);
  const Step hang = Step::AtOnce([pivot, pieces = turn.pieces](Hub& cmn) {
    cmn.scene[pivot].SetAngle(0);
    for (const std::string& piece : pieces) {
      const host::Object object = cmn.scene[piece];
      // Taken before `AttachTo`, which changes the parent that a position is measured from.
      const host::Vec2 place = object.PositionIn(pivot);
      object.AttachTo(pivot).SetPosition(place);
    }
  });
  const Step go_home = Step::AtOnce([home, pieces = turn.pieces](Hub& cmn) {
    if (home.empty()) return;
    for (const std::string& piece : pieces) cmn.scene[piece].AttachTo(home);
  });
  return Sequence({hang, Rotate(pivot, 0, turn.angle, turn.time, turn.curve), go_home});
}

}  // namespace casebook
