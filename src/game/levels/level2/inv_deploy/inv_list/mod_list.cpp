// Rizuzad's list of what the ritual needs. Once the rune stones, the candles and the clock lie on it, it glows.
#include <algorithm>
#include <array>
#include <string>

#include "game/kit/item_view.h"
#include "game/levels/level2/modules.h"

namespace casebook::level2 {
namespace {

struct Thing {
  const char* key;      // Its use is "use_<key>", and its tick "spr_deploy_inv_list_tick_<key>".
  const char* placed;   // Its picture on the list, once it lies there.
  const char* laid;     // The rim of its circle, lit as it is laid.
  const char* shaking;  // What a press on its empty place shakes, and the sequence of that.
};

constexpr std::array<Thing, 3> THINGS{{
    {"runestones", "stones", "spr_list_stones", "hh2"},
    {"ancientcandles", "candles", "spr_list_candles", "hh1"},
    {"losttimeclock", "watch", "spr_list_losttimeclock", "hh3"},
}};

constexpr auto COMPLETE = "txt_deploy_inv_list_complete";  // Says that the list is to be taken now.

class List final : public ItemView {
 public:
  using ItemView::ItemView;

 private:
  void Script() override {
    EmptiedBy({"get_listandritualstuff"});
    const std::string all = Anm("all");
    const std::string result = Obj("listandritualstuff");

    for (const Thing& thing : THINGS) {
      const std::string use = std::string("use_") + thing.key;
      const std::string placed = Spr(thing.placed);
      const std::string shaking = Anm(thing.shaking);
      const std::string tick = std::string("spr_deploy_inv_list_tick_") + thing.key;
      const Condition last = OthersLaid(use);
      Use(thing.key, here,
          {.bar = {If(Waiting(use), {Glow("list")}, {Glow("list", false)})},
           .begin = {Delete(shaking), Opaque(thing.laid)},
           .action = {FlyIn(placed), If(last, {Sound("level2/sfx/aud_see_runes"), Play(all, "glow")})},
           // The tick waits for the end, when the list takes presses again: a press that it seems to invite is not
           // lost under the glow.
           .end = {Opaque(placed, tick), If(last, {Takeable(result), ToEnd(all), Opaque(COMPLETE)})},
           // The last one is told by the list itself, which says that it is complete.
           .then = {If(!last, {Say("bbt_deploy_inv_list_use_" + std::string(thing.key) + "_done")})},
           .feedback = {Play(shaking, thing.shaking)}});
    }
    PickUp("listandritualstuff", here, {.object = result});
  }

  static bool Laid(Hub& cmn, const Thing& thing) { return casebook::IsDone(cmn, std::string("use_") + thing.key); }

  static Condition OthersLaid(const std::string& use) {
    return Condition([use](Hub& cmn) {
      return std::ranges::all_of(THINGS,
                                 [&](const Thing& thing) { return use.ends_with(thing.key) || Laid(cmn, thing); });
    });
  }

  // The list glows in the bar while a thing waits to be laid on it, or the whole waits to be taken. The thing that is
  // being laid counts as laid.
  static Condition Waiting(const std::string& laying) {
    return Condition([laying](Hub& cmn) {
      int taken = 0;
      int laid = 0;
      for (const Thing& thing : THINGS) {
        taken += casebook::IsDone(cmn, std::string("get_") + thing.key) ? 1 : 0;
        laid += Laid(cmn, thing) || laying.ends_with(thing.key) ? 1 : 0;
      }
      return laid == static_cast<int>(THINGS.size()) || taken > laid;
    });
  }
};

}  // namespace

ModuleRow ListItem() { return {"inv_list", MakeModule<List>}; }

}  // namespace casebook::level2
