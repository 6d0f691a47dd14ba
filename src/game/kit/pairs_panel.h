// The panel of a pairs scene: it counts the couples, and shows the shadows of the one that is being formed.
#pragma once

#include <string>

#include "game/framework/service.h"
#include "game/kit/part_names.h"

namespace casebook {

// "obj_int_taskpanel_<key>" holds the counter "txt_<key>_taskpanel", the tab "obj_<key>_rules" with its text
// "txt_<key>_rules" and, transparent at first, "spr_<key>_<kind>_shadow_<n>" and "spr_<key>_<prize>_shadow".
class PairsPanel : Service, PartNames {
 public:
  PairsPanel(Hub& hub, const std::string& key)
      : Service(hub), PartNames(key), name_("obj_int_taskpanel_" + key), key_(key) {}

  const std::string& Name() const { return name_; }

  // At once. `open_kind` is that of the half-open couple, if there is one.
  void Draw(int couples_left, const std::string& open_kind, const std::string& prize);

  void ShowHalf(const std::string& kind);  // In place of the counter.
  void DropHalf(const std::string& kind);
  void JoinHalves(const std::string& kind, host::Callback on_meeting);
  void ShowCounter(int couples_left);
  void ShowPrize(const std::string& prize, bool shown);
  // What the tab over the panel says. The counter alone would give no word while a shadow stands in its place, nor
  // once the prize is all that is left to take.
  enum class Tab {
    Rules,      // Until a couple is found.
    FindMatch,  // While one is half open.
    TakePrize,  // Once every couple is found.
    None,
  };
  void ShowTab(Tab tab, bool at_once = false);

 private:
  host::Object Counter() const { return scene[Part("txt", "taskpanel")]; }
  host::Object Shadow(const std::string& kind, int number) const { return scene[Spr(kind + "_shadow", number)]; }
  host::Object PrizeShadow(const std::string& prize) const { return scene[Spr(prize + "_shadow")]; }
  void WriteCounter(int couples_left);
  void Burst(const std::string& kind);

  std::string name_;
  std::string key_;
};

}  // namespace casebook
