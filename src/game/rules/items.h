// Taking and using inventory items.
//
// Scene files bind an item's drop to the uses that it can reach, which are tried in order:
//   drop="UseItem(rm_pier.use_rake, level1_inv.use_petrol)"
// A drop that none of them takes gives the wrong-use line, as does a bare `UseItem`; an item put down on bare wall only
// goes back to the bar.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/lock_hold.h"
#include "game/framework/service.h"

namespace casebook {

class Items : public Service {
 public:
  // True when it has taken the drop.
  using Use = std::function<bool()>;

  explicit Items(Hub& hub);
  ~Items();

  // The input lock. It is held while any claim on it lasts: each holder takes its own claim and gives back only that
  // one, so that one hold's end never lifts another's. A claim taken by name is one per name, so a holder may take and
  // give it back at places of its own; a held claim is given back as its last copy goes, with whatever owned it (a
  // callback of a sequence that was dropped, a close-up that closed). Every claim goes with the level.
  void Lock(std::string_view holder, bool locked);
  using LockHold = casebook::LockHold;
  // `owner` is a room that the claim goes with, as the player leaves it: what plays there stands still meanwhile.
  [[nodiscard]] LockHold HoldLock(std::string holder, std::string owner = {});
  void GiveBackClaimsOf(std::string_view owner);
  // The claim of a search's win, taken as its last find is made and given back by its card once that is up.
  static constexpr std::string_view WIN = "a search's win";
  // The holders of the claims that are held, by name, in the order they were taken.
  std::vector<std::string> LockHolders() const;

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

  struct LockClaims;
  std::shared_ptr<LockClaims> claims_;
  std::map<std::string, LockHold, std::less<>> named_claims_;
};

}  // namespace casebook
