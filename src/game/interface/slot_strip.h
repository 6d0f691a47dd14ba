// A row of item slots that scrolls behind a window, as the inventory bar and the item panel both have.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

enum class Side { Left, Right };

struct SlotLayout {
  double item_position_offset;  // From one slot to the next.
  double item_scale;
  double item_scale_focus;    // Under the pointer.
  bool hides_arrows = false;  // An arrow that cannot scroll vanishes instead of turning grey.
};

// Each item hangs in three nested groups under "obj_<widget>": the hub is the slot's place and scrolls, the sub-hub is
// the slot's appearance, and the holder leaves the slot with its item during a drag.
class SlotStrip : public Service {
 public:
  static constexpr double ITEM_MOVE_ANIM_TIME = 0.3;

  SlotStrip(Hub& hub, std::string widget);
  void Init(const SlotLayout& layout);

  const SlotLayout& Layout() const { return layout_; }
  std::vector<std::string> Items() const;
  bool Holds(const std::string& item) const { return IndexOf(item).has_value(); }
  std::optional<Side> HiddenTowards(const std::string& item) const;  // Nothing for an item in the window.

  host::Object Arrow(Side side) const;
  host::Object SubHub(const std::string& item) const { return Part("sub", item); }
  host::Object Holder(const std::string& item) const { return Part("itm", item); }

  // Puts the items into an empty strip, laid out at once from the first.
  void Fill(const std::vector<std::string>& items);
  void ItemCreate(const std::string& item) const;  // A backdrop behind the item.

  // These change the list or the window; `MoveObjects` then shows the change.
  // The window moves to the new slot. A slot that is not built at once waits for `BuildWaiting`, and is built as
  // it would have been now; one removed meanwhile never is.
  void Append(const std::string& item, bool build = true);
  void BuildWaiting();
  void Remove(const std::string& item);  // Its object is left unattached.
  bool Scroll(Side side);                // False at the end of the row.
  bool Reveal(const std::string& item);  // False when the window did not have to move.

  void MoveObjects(const host::Callback& on_slot_moved = {});

 private:
  struct Slot {
    std::string item;
    int position = 0;  // Where it was last sent.
    bool built = false;
  };

  host::Object Part(const std::string& prefix, const std::string& item) const;
  std::optional<int> IndexOf(const std::string& item) const;
  int Count() const { return static_cast<int>(slots_.size()); }
  int PositionOf(int index) const;
  bool IsInWindow(int position) const { return position >= 0 && position < window_size_; }
  bool CanScroll(Side side) const;
  void BuildSlot(int index);  // At the position that the slot was given.
  host::Object TakeIn(const std::string& item) const;
  void UpdateArrows() const;

  std::string widget_;
  SlotLayout layout_{};
  std::vector<Slot> slots_;
  int window_start_ = 0;
  int window_size_ = 0;
};

}  // namespace casebook
