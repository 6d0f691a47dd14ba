// The album of the collectibles: a card for each, which can be looked at closely.
#include <string>
#include <utility>

#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/levels/menu/rooms.h"
#include "game/levels/menu/showcase.h"
#include "game/rules/cursors.h"

namespace casebook::menu {
namespace {

constexpr double NEW_CARD_TIME = 0.6;

class CardAlbum : public Showcase {
 public:
  using Showcase::Showcase;

  void Init() override {
    BindExitButton();
    BindCloseButton();
    for (int number = 1; number <= COLLECTIBLES.count; ++number) {
      Card(number).OnPress([this, number] { OpenCard(number); });
    }
    big_card_area_.OnHover([this] { cmn.cursors.SetCursor(CURSOR_DOWN); },
                           [this] { cmn.cursors.SetCursor(CURSOR_DEFAULT); });
  }

 private:
  void Update() override {
    for (int number = 1; number <= COLLECTIBLES.count; ++number) {
      // A reference, because the next line writes the shown flag back into the saved record.
      Trophy& trophy = cmn.ox_global.collectibles.item[COLLECTIBLES.Event(number)];
      // The flag is touched only for a collected card, as && stops at the first false. A collected
      // card with the flag unset is new this once, and the flag is set before its fade has even
      // begun.
      const bool is_new = trophy.done && !std::exchange(trophy.show, true);
      const bool shown = trophy.done && !is_new;
      // A new card starts out clear and deaf to presses; the fade below shows it and then lets it
      // be pressed.
      const host::Object card = Card(number).SetAlpha(shown ? 1 : 0).SetInput(shown);
      // Another player may have left it open.
      if (!trophy.done && BigCard(number).Alpha() > 0) HideBigCards();
      if (is_new) Fade(card, 1, NEW_CARD_TIME, LockedUntil([card] { card.SetInput(true); }));
    }
  }

  void OpenCard(int number) {
    BigCard(number).SetAlpha(1);
    Fade(Card(number), 0, ZOOM_TIME, {}, host::Curve::EaseInOut);
    ZoomIn(zoom_.SetInput(true), PlaceOf(number), {}, [this, number] {
      // Bound only after the zoom has ended, and anew for each card, since the one area serves
      // them all and must know which card to put back.
      big_card_area_.OnPress([this, number] { CloseCard(number); });
      Card(number).SetInput(false);
    });
  }

  void CloseCard(int number) {
    // Taken off first, so that a second press during the zoom cannot start the closing again.
    big_card_area_.OnPress({});
    Fade(Card(number), 1, ZOOM_TIME, {}, host::Curve::EaseInOut);
    ZoomOut(zoom_, PlaceOf(number), [this, number] {
      Card(number).SetInput(true);
      // The big card must stay until the zoom out is over, or there would be nothing to see
      // shrinking.
      HideBigCards();
    });
  }

  void HideBigCards() {
    zoom_.SetVisible(false).SetInput(false);
    for (int number = 1; number <= COLLECTIBLES.count; ++number) BigCard(number).SetAlpha(0);
  }

  host::Object Card(int number) const { return scene["spr_collectibles_item_" + std::to_string(number) + "_1"]; }
  // Built on the small card's name, so card 3 pairs "spr_collectibles_item_3_1" with the same name
  // ending in "_big".
  host::Object BigCard(int number) const { return scene[Card(number).Name() + "_big"]; }
  host::Vec2 PlaceOf(int number) const { return Card(number).PositionIn("obj_collectibles_item"); }

  const host::Object zoom_ = scene["hub_collectibles"];
  const host::Object big_card_area_ = scene["obj_collectibles_card"];
};

}  // namespace

std::unique_ptr<Module> MakeCardAlbum(Hub& hub, const std::string& name) { return MakeModule<CardAlbum>(hub, name); }

}  // namespace casebook::menu
