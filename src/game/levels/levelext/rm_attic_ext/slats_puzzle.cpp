#include "game/levels/levelext/rm_attic_ext/slats_puzzle.h"

#include <string>

#include "game/puzzles/bed_slats.h"
#include "game/rules/items.h"
#include "host/engine.h"
#include "host/random.h"

namespace casebook::levelext {
namespace {

using puzzles::BedSlats;

constexpr int SLIDE_SOUNDS = 3;
constexpr double LIFTED_DEPTH = 160;
constexpr double LYING_DEPTH = 150;

// The slats keep the names of the bed that they lie in.
const PartNames BED{"kidsbed_ext"};
std::string Slat(int n) { return PartNames::Numbered(BED.Spr("part"), n, ""); }
std::string Slot(int n) { return BED.Obj("zone", n); }
std::string OwnZone(int n) { return BED.Obj("pzone", n); }

class SlatsPuzzle final : public Puzzle {
 public:
  using Puzzle::Puzzle;

  void Bind() override {
    BindDragged(
        {.piece = Slat, .count = BedSlats::SLATS, .lifted = LIFTED_DEPTH, .lying = LYING_DEPTH},
        [this](int) { Lift(); }, [this](int n) { Drop(n); });
  }

  // A slat lies in the first slot that holds it, or else where it began, out of the bed.
  void Update() override {
    Slats().Mend();
    for (int n = 1; n <= BedSlats::SLATS; ++n) {
      const int slot = Slats().SlotOf(n);
      const auto [x, y] = slot == 0 ? BedSlats::START[n - 1] : BedSlats::SLOT[slot - 1];
      scene[Slat(n)].SetPosition({x, y}).SetDepth(LYING_DEPTH);
    }
  }

  void Restart() override { Slats().Clear(); }
  void Solve() override { Slats().Solve(); }
  bool IsSolved() override { return Slats().IsSolved(); }

  // The puzzle closes, and the bed's cap opens in the close-up below it. Its zoom-out would lift the input lock as it
  // ends, before the cap is open and the win marked: taken again once the zoom has begun, the lock is the win's.
  Steps Finale() override {
    return {Sound("aud_win_mg"),
            CloseCloseUp(),
            [this] { cmn.items.Lock(true); },
            Delete("anm_kidsbed_ext_cap"),
            Opaque("anm_kidsbed_ext_cap_open"),
            Play("anm_kidsbed_ext_cap_open", "cap_open")};
  }

 private:
  BedSlats& Slats() { return State<BedSlats>(); }

  void Lift() {
    Run({Sound("levelext/sfx/aud_use_lane_mg_kidsbad_" + std::to_string(cmn.engine.random.Between(1, SLIDE_SOUNDS)))});
  }

  // The slat must come down on a slot of its group; the first one that it touches is tried.
  void Drop(int n) {
    if (!IsRunning()) return Update();
    const int first = n <= BedSlats::GROUP ? 1 : BedSlats::GROUP + 1;
    // The slat's drop-test area hears the pointer only for the test: otherwise it would take the press on the number
    // at the slat's middle, where a player grips it, and the slat would not come up.
    const host::Object middle = scene[OwnZone(n)];
    middle.SetInput(true);
    const int target = SlotUnder(OwnZone(n), Slot, first, first + BedSlats::GROUP - 1);
    middle.SetInput(false);
    if (Slats().Release(n, target)) {
      Run({Sound("levelext/sfx/aud_drop_lane_mg_kidsbad_1")});
      if (target == n) {
        Run({Sound("levelext/sfx/aud_insert_lane_mg_kidsbad_" +
                   std::to_string(cmn.engine.random.Between(1, SLIDE_SOUNDS)))});
      }
    } else {
      Run({Sound("levelext/sfx/aud_drop_lane_mg_kidsbad_2")});
    }
    Update();
    CheckWin();
  }
};

}  // namespace

std::unique_ptr<Puzzle> MakeSlatsPuzzle(PuzzleFrame& frame) { return std::make_unique<SlatsPuzzle>(frame); }

}  // namespace casebook::levelext
