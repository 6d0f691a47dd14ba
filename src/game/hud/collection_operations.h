// What the game asks of the achievement toast, the counters and the secret-room widgets.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class CollectionOperations : public Service {
 public:
  using Service::Service;

  void AchievementsAdd(double depth);
  void BtnAllCollectiblesAdd(double depth);
  void BtnCollectiblesAdd(double depth);
  void BtnCollectibles2Add(double depth);
  void BtnMorphAdd(double depth);
  void IntTaskpanelSecretAdd(double depth);
  void IntMorphSecretAdd(double depth);
  void IntTimerSecretAdd(double depth);
  void IntDialogSecretAdd(double depth);

  void ShowAchievements(const std::string& key);

  struct TabState {
    bool show = false;  // On screen, peeking or open.
    bool open = false;  // Slid out.
  };
  void BtnAllCollectiblesOpen();
  void BtnAllCollectiblesClose();
  TabState BtnAllCollectiblesGetState();
  void ShowMorph();

  // After a find: the counter slides in alone, unless the whole group is open.
  enum class Counter { Collectibles, Collectibles2, Morph };
  void ShowFound(Counter counter, int count);
  // As a close-up comes up over the room: what only tells of a find goes.
  void CountersGiveWayToACloseUp();

  // The hunt's clock.
  void SecretSetTimer();
  void SecretStartTimer();
  void SecretPauseTimer();

  // The hunt's task card, and its counter at the left edge.
  void SecretCardShow(const std::string& task);
  void SecretCounterShow();
  void SecretCounterHide();
  void SecretCounterUpdate(const std::string& task);  // Its icon and its count.

  // The hunt's panel.
  void UpdateProgressPanel();
  void UpdateAchievpanel();
};

}  // namespace casebook
