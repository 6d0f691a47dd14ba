// The eighteen achievements of the collector's edition, from their counters to the queue for the toast.
#pragma once

#include <string>
#include <vector>

#include "game/framework/collection_records.h"
#include "game/framework/service.h"

namespace casebook {

class Achievements : public Service {
 public:
  using Service::Service;

  // At every level start. It writes a fresh record, which a profile load then replaces.
  void AchievementsInit();

  // Both give nothing in the standard edition.
  void CheckGiveCustomAchiev(const std::string& key);
  void Count(Achievement::Counter counter);  // Adds 1, and gives what the counter has reached.

  void CountGetMorphCollect() { Count(&AchievementCounters::get_morph_collect); }

 private:
  void CheckGiveAchiev(Achievement::Counter counter);
  void GiveAchiev(const std::string& key);
  void Tick();

  std::vector<std::string> queue_;
};

}  // namespace casebook
