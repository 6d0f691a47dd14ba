/*
 * Passes requests about collectibles and secret rooms on to the widgets that carry them out. The
 * adders hand a widget's ID and depth to WidgetAdd; the other methods look a widget up by type and
 * do nothing, or return a default state, when the lookup gives null. The counter tabs go through
 * FindTab, so that one loop can serve all three. No state is kept here: the show and open flags of
 * AllCollectiblesTab decide whether a counter comes alone or with the group.
 */
#include "game/hud/collection_operations.h"

#include "game/hud/mod_interface.h"
#include "game/interface/counter_tabs.h"
#include "game/interface/int_achievements.h"
#include "game/interface/int_button_all_collectibles.h"
#include "game/interface/int_dialog_secret.h"
#include "game/interface/int_morph_secret.h"
#include "game/interface/int_taskpanel_secret.h"
#include "game/interface/int_timer_secret.h"
#include "game/rules/collectibles.h"
#include "game/rules/morphs.h"

namespace casebook {
namespace {

// The result can be null, and each caller tests it before use. The return after the switch covers
// a value that matches no case.
CounterTab* FindTab(const Interface& interface, CollectionOperations::Counter counter) {
  switch (counter) {
    case CollectionOperations::Counter::Collectibles: return interface.Find<CollectiblesTab>();
    case CollectionOperations::Counter::Collectibles2: return interface.Find<Collectibles2Tab>();
    case CollectionOperations::Counter::Morph: return interface.Find<MorphTab>();
  }
  return nullptr;
}

}  // namespace

void CollectionOperations::AchievementsAdd(double depth) { cmn.interface.WidgetAdd(AchievementToast::ID, depth); }
void CollectionOperations::BtnAllCollectiblesAdd(double depth) {
  cmn.interface.WidgetAdd(AllCollectiblesTab::ID, depth);
}
void CollectionOperations::BtnCollectiblesAdd(double depth) { cmn.interface.WidgetAdd(CollectiblesTab::ID, depth); }
void CollectionOperations::BtnCollectibles2Add(double depth) { cmn.interface.WidgetAdd(Collectibles2Tab::ID, depth); }
void CollectionOperations::BtnMorphAdd(double depth) { cmn.interface.WidgetAdd(MorphTab::ID, depth); }
void CollectionOperations::IntTaskpanelSecretAdd(double depth) { cmn.interface.WidgetAdd(SecretPanel::ID, depth); }
void CollectionOperations::IntMorphSecretAdd(double depth) { cmn.interface.WidgetAdd(SecretCounter::ID, depth); }
void CollectionOperations::IntTimerSecretAdd(double depth) { cmn.interface.WidgetAdd(SecretClock::ID, depth); }
void CollectionOperations::IntDialogSecretAdd(double depth) { cmn.interface.WidgetAdd(SecretTaskCard::ID, depth); }

void CollectionOperations::ShowAchievements(const std::string& key) {
  if (auto* toast = cmn.interface.Find<AchievementToast>()) toast->Show(key);
}

void CollectionOperations::BtnAllCollectiblesOpen() {
  auto* all = cmn.interface.Find<AllCollectiblesTab>();
  if (!all) return;
  // Open comes first because it sets the open flag that ShowFound reads. With the flag set, the
  // counters come as a group and start no countdown of their own; in the other order the first
  // ShowFound would send this tab aside and the counter would leave by itself.
  all->Open();
  ShowFound(Counter::Collectibles, cmn.collectibles.CollectiblesGetDoneItems());
  ShowFound(Counter::Collectibles2, cmn.collectibles.Collectibles2GetDoneItems());
  ShowFound(Counter::Morph, cmn.morphs.MorphGetDoneItems());
}

// The counters are hidden even if the tab itself is absent. The show flag is not touched, so the
// last counter to slide out finds it true and does not bring the tab back a second time.
void CollectionOperations::BtnAllCollectiblesClose() {
  if (auto* all = cmn.interface.Find<AllCollectiblesTab>()) all->Close();
  for (const Counter counter : {Counter::Collectibles, Counter::Collectibles2, Counter::Morph}) {
    if (CounterTab* tab = FindTab(cmn.interface, counter)) tab->Hide();
  }
}

CollectionOperations::TabState CollectionOperations::BtnAllCollectiblesGetState() {
  const auto* all = cmn.interface.Find<AllCollectiblesTab>();
  return all ? all->GetState() : TabState{};
}

// Without a count, the tab's count text is filled with an empty string. Unlike ShowFound, this
// leaves AllCollectiblesTab where it is.
void CollectionOperations::ShowMorph() {
  if (auto* tab = cmn.interface.Find<MorphTab>()) tab->Show(std::nullopt, /*with_group=*/false);
}

void CollectionOperations::ShowFound(Counter counter, int count) {
  const TabState all = BtnAllCollectiblesGetState();
  // A counter that comes alone needs the peeking tab out of its way. A second find while the tab
  // is aside reads show as false and skips this step. The pointer goes untested, which relies on a
  // default TabState having show false.
  if (all.show && !all.open) cmn.interface.Find<AllCollectiblesTab>()->Hide();
  if (CounterTab* tab = FindTab(cmn.interface, counter)) tab->Show(count, /*with_group=*/all.open);
}

void CollectionOperations::CountersGiveWayToACloseUp() {
  // All three are asked, but only a tab without an album can go, which here means the morph tab.
  for (const Counter counter : {Counter::Collectibles, Counter::Collectibles2, Counter::Morph}) {
    if (CounterTab* tab = FindTab(cmn.interface, counter)) tab->GiveWayToACloseUp();
  }
}

void CollectionOperations::SecretSetTimer() {
  if (auto* clock = cmn.interface.Find<SecretClock>()) clock->SetTimer();
}

void CollectionOperations::SecretStartTimer() {
  if (auto* clock = cmn.interface.Find<SecretClock>()) clock->StartTimer();
}

void CollectionOperations::SecretPauseTimer() {
  if (auto* clock = cmn.interface.Find<SecretClock>()) clock->PauseTimer();
}

void CollectionOperations::SecretCardShow(const std::string& task) {
  if (auto* card = cmn.interface.Find<SecretTaskCard>()) card->ShowAnim(task);
}

void CollectionOperations::SecretCounterShow() {
  if (auto* counter = cmn.interface.Find<SecretCounter>()) counter->Show();
}

void CollectionOperations::SecretCounterHide() {
  if (auto* counter = cmn.interface.Find<SecretCounter>()) counter->Hide();
}

void CollectionOperations::SecretCounterUpdate(const std::string& task) {
  if (auto* counter = cmn.interface.Find<SecretCounter>()) {
    counter->UpdateTaskIcon(task);
    counter->SetTaskCount(task);
  }
}

void CollectionOperations::UpdateProgressPanel() {
  if (auto* panel = cmn.interface.Find<SecretPanel>()) panel->UpdateProgressPanel();
}

void CollectionOperations::UpdateAchievpanel() {
  if (auto* panel = cmn.interface.Find<SecretPanel>()) panel->UpdateAchievpanel();
}

}  // namespace casebook
