// Taking and using inventory items.
//
// Scene files bind an item's drop to the uses that it can reach, which are tried in order:
//   drop="UseItem(rm_pier.use_rake, level1_inv.use_petrol)"
// A drop that none of them takes gives the wrong-use line, as does a bare `UseItem`; an item put down on bare wall only
// goes back to the bar.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/framework/service.h"

namespace casebook {

class Items : public Service {
 public:
  // True when it has taken the drop.
  using Use = std::function<bool()>;

  explicit Items(Hub& hub);

  // The input lock. It is a switch: the last call wins.
  void Lock(bool locked);
  // The same for a hold that may end while another one lasts: the release lifts the lock only if nobody has taken it
  // since this take, so that the later hold keeps it.
  using LockTicket = std::uint64_t;
  LockTicket TakeLock();
  void ReleaseLock(LockTicket ticket);

  // The pick-up sound.
  void GetItem();

  // The drop test of rooms and close-ups. It refuses while a close-up zooms, a note is open or an item close-up shows.
  bool ApplyObj(const std::string& dragged, const std::string& target);

  // Makes the use known to scene files as "<module>.<name>". It is looked up at the drop, so the items' scene file may
  // be loaded first.
  void AddUse(const std::string& module, const std::string& name, Use use);
  // `item` is what was dropped, when the drop came from the bar.
  void UseItem(const std::vector<Use>& uses, const std::string& item = {});

 private:
  // Whether the hot spot of the dropped item, rather than its whole picture, lies on `target`.
  bool PointsAt(const std::string& dragged, const std::string& target);
  bool AtHotSpot(const std::string& dragged, const std::function<bool(const std::string&)>& test);
  bool Answers(const std::string& object) const;

  std::unordered_map<std::string, Use> uses_;
};

}  // namespace casebook
