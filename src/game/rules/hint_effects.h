// The glow by which a hint shows an object, for about three seconds.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/framework/service.h"

namespace casebook {

// The close button of a close-up's frame is this followed by the close-up's name.
inline const std::string CLOSE_BUTTON_OF = "obj_int_frame_subroom_button_";

// Sent for every effect, in the scene or on an item of the bar, for the debug console.
struct Event_Hint_Shown {
  std::string target;
};

class HintEffects final : public Service {
 public:
  using Service::Service;
  void Init();

  // False for an object that is not there, or that glows already.
  bool CanShow(const std::string& target) const;
  bool IsShowing(const std::string& target) const;  // Its effect is still on.
  // Hangs the effect on `parent`, where the target stands in it.
  void ShowInScene(const std::string& target, const std::string& parent);
  // The glow rises on `from` and then carries it over to `to`, where it is to be dropped.
  void ShowCarried(const std::string& from, const std::string& to, const std::string& parent);
  void ShowInInventory(const std::string& item);
  void Clear();

  std::string ShownTarget(const std::string& parent) const;

 private:
  // Fades in, holds until `hold` and fades out.
  void Glow(const std::string& target, const std::string& parent, double hold);
  host::Object Create(const std::string& target, const std::string& res);
  void End(const std::string& target);

  std::unordered_set<std::string> targets_;
  std::unordered_map<std::string, std::string> target_by_parent_;
};

}  // namespace casebook
