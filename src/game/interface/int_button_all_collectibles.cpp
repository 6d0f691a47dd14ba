/*
 * Moves the tab between three places: peeking, open and aside. Presses and the countdown go
 * through the interface rather than straight to Open and Close, so that the counters move together
 * with the tab. The flags in state_ change when a move starts, not when it ends, so other widgets
 * see the new state at once.
 */
#include "game/interface/int_button_all_collectibles.h"

#include "game/hud/mod_interface.h"
#include "game/rules/cursors.h"

namespace casebook {
namespace {

constexpr double PEEKING_X = 1015;
constexpr double OPEN_X = 664;
constexpr double ASIDE_X = 1060;
constexpr double STEP_TIME = 0.1;

}  // namespace

void AllCollectiblesTab::Init(double depth) {
  Hang(depth);
  KeepToEdge(Edge::Right);
  Slider().SetX(PEEKING_X);

  // The countdown is held while the pointer is over the button or the panel, and released when it
  // leaves.
  const auto hover = [this](Cursor cursor, bool over) {
    return [=, this] {
      cmn.cursors.ShowCursor(cursor);
      SuspendCountdown(over);
    };
  };
  Button().OnHover(hover(CURSOR_HAND, true), hover(CURSOR_DEFAULT, false)).OnPress([this] {
    if (state_.open) {
      cmn.interface.BtnAllCollectiblesClose();
    } else {
      cmn.interface.BtnAllCollectiblesOpen();
    }
  });
  Part("obj", "_panel").OnHover([this] { SuspendCountdown(true); }, [this] { SuspendCountdown(false); });
}

void AllCollectiblesTab::Hide() {
  state_.show = false;
  Frame().SetInput(false);
  SlideOut(
      ASIDE_X, [this] { Frame().SetVisible(false); }, STEP_TIME);
}

void AllCollectiblesTab::Show() {
  state_.show = true;
  Frame().SetActive(true).SetVisible(true);
  // SlideOut serves here to bring the tab back from 1060 to 1015.
  SlideOut(
      PEEKING_X, [this] { Frame().SetInput(true); }, STEP_TIME);
}

void AllCollectiblesTab::Open() {
  state_.open = true;
  StopCountdown();
  // Input stays off until the slide ends, so a press cannot reverse it halfway.
  Frame().SetInput(false);
  SlideIn(OPEN_X, [this] {
    Frame().SetInput(true);
    StartCountdown(STAY_TIME, [this] { cmn.interface.BtnAllCollectiblesClose(); });
  });
}

void AllCollectiblesTab::Close() {
  state_.open = false;
  StopCountdown();
  Frame().SetInput(false);
  SlideOut(PEEKING_X, [this] { Frame().SetInput(true); });
}

}  // namespace casebook
