/*
 * Takes items into the bar and out of it, keeping the strip, the drag handling and the copy counts
 * in step. An add either flies the picked object in or runs its callback at once, then tries to
 * open the bar and moves the slots; a removal clears the item from all three and asks for a close.
 * Slot moves pass through one method, which puts them off while a level loads. The flight counter
 * raised here and in the flight code is what holds the bar up.
 */
#include "game/interface/int_inventory.h"

#include <utility>

#include "game/hud/mod_interface.h"
#include "game/hud/panel_messages.h"
#include "game/rules/audio.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

constexpr SlotLayout NORMAL_SLOTS{.item_position_offset = 85, .item_scale = 0.79, .item_scale_focus = 0.86};
constexpr SlotLayout HEADER_SLOTS{
    .item_position_offset = 110, .item_scale = 0.7, .item_scale_focus = 0.8, .hides_arrows = true};

}  // namespace

Inventory::Inventory(Hub& hub)
    : Widget(hub),
      strip_(hub, "int_inventory"),
      drag_(hub, strip_,
            {.on_take =
                 [this] {
                   if (!header_layout_) cmn.audio.PlaySfx("aud_take_inventory");
                 },
             .on_fly_back = [this] { ++flights_; },
             .on_back =
                 [this] {
                   // Takes back the count raised in on_fly_back; while it stands, the close that
                   // Hide asks for is refused.
                   EndFlight();
                   Hide();
                 },
             .on_anim_end = [this] { AnimEnded(); }}) {}

void Inventory::Init(double depth) {
  header_layout_ = cmn.interface.HasWidget(InterfaceWidget::TaskHeader);
  if (header_layout_) LoadImplementation("int_taskheader_inventory_impl");
  strip_.Init(header_layout_ ? HEADER_SLOTS : NORMAL_SLOTS);
  BindControls();
  Hang(depth);
  Subscribe<Command_Inventory_IncreaseZ>([this] { Root().SetDepth(Root().Depth() + 1); });
  Subscribe<Command_Inventory_DecreaseZ>([this] { Root().SetDepth(Root().Depth() - 1); });
}

void Inventory::BindControls() {
  const host::Callback open = [this] { Show(true); };
  const host::Callback close = [this] { Hide(); };
  for (const Side side : {Side::Left, Side::Right}) {
    const host::Object arrow = strip_.Arrow(side);
    arrow.OnPress([this, side] { ArrowClick(side); });
    BindGlow(cmn, arrow.Name(), {}, EASED_GLOW);
    if (!header_layout_) continue;
    for (const auto& [event, then] : {std::pair{host::Event::Enter, open}, std::pair{host::Event::Leave, close}}) {
      // The handler that BindGlow has set is kept and run first, so BindGlow has to come before
      // this.
      arrow.On(event, [glow = arrow.Handler(event), then = then] {
        glow();
        then();
      });
    }
  }

  if (header_layout_) {
    scene["spr_int_inventory"].OnHover(open, close);
    scene["spr_int_inventory_header"].OnHover(open, close);
  } else {
    scene["spr_int_inventory"].OnPress(open);
  }
}

void Inventory::AddObject(const std::string& item, const std::string& from, const std::string& picture,
                          host::Callback on_landed) {
  if (!from.empty()) {
    scene[from].SetInput(false);
    // With its source gone, a replayed add fails the Exists checks below and lands at once,
    // without a flight.
    if (cmn.engine.IsLevelLoading()) scene[from].Delete();
  }

  if (strip_.Holds(item)) {
    strip_.Reveal(item);
  } else {
    drag_.Adopt(item);
    strip_.Append(item, !cmn.engine.IsLevelLoading());
  }
  Copies& copies = copies_[item];
  ++copies.count;
  copies.on_landed = std::move(on_landed);

  if (!from.empty() && scene[from].Exists() && flight_holds_ > 0) {
    if (copies.count == 1) scene[strip_.SubHub(item).Name()].SetScale(0);  // The landing shows it.
    // The object may be gone by the time the hold ends; then the slot hidden above is shown and
    // the callback runs without a flight.
    held_flights_.push_back([this, item, from, picture] {
      if (scene[from].Exists()) return FlyIn(item, from, picture);
      scene[strip_.SubHub(item).Name()].SetScale(1);
      ExecuteAddEndFunc(item);
    });
  } else if (!from.empty() && scene[from].Exists()) {
    FlyIn(item, from, picture);
  } else {
    ExecuteAddEndFunc(item);
  }
  // FlyIn has raised flights_ by now, which is reason enough for Show to open a closed bar.
  Show();
  MoveObjects();
}

void Inventory::DeleteObject(const std::string& item) {
  if (!strip_.Holds(item)) return;
  // An item deleted while it is dragged must not go on holding the bar open.
  if (drag_.Dragged() == item) held_open_ = false;
  drag_.Release(item);
  strip_.Remove(item);
  copies_.erase(item);
  if (header_layout_) {
    scene[item].Delete();
  } else {
    scene[item].AttachTo("int_inventory_items_hub");  // The story may give it again.
  }
  MoveObjects();
  RequestClose();
}

void Inventory::ShowObject(const std::string& item) {
  if (strip_.Reveal(item)) MoveObjects();
}

void Inventory::ArrowClick(Side side) {
  if (!objects_moving_ && strip_.Scroll(side)) MoveObjects();
}

void Inventory::LevelLoaded() {
  strip_.BuildWaiting();
  if (std::exchange(move_due_, false)) MoveSlots();
}

void Inventory::MoveObjects() {
  objects_moving_ = true;
  if (cmn.engine.IsLevelLoading()) {
    move_due_ = true;
  } else {
    MoveSlots();
  }
  // DeleteObject restarts this same timer right afterwards, so the end of the slot animation
  // clears objects_moving_ too.
  scene[INVENTORY_TIMER].StartTimer(SlotStrip::ITEM_MOVE_ANIM_TIME, [this] { objects_moving_ = false; });
}

void Inventory::MoveSlots() {
  strip_.MoveObjects([this] {
    AnimEnded();
    objects_moving_ = false;
  });
}

}  // namespace casebook
