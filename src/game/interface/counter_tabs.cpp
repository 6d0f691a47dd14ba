/*
 * Slides the counters in and out at the right edge and decides when each one leaves. A counter
 * shown alone starts its own countdown once it has arrived; one shown with the group waits for
 * AllCollectiblesTab to close them all. The last counter to leave brings that tab back if it had
 * stepped aside.
 */
#include "game/interface/counter_tabs.h"

#include "game/framework/menu_rooms.h"
#include "game/hud/mod_interface.h"
#include "game/interface/int_button_all_collectibles.h"
#include "game/rules/audio.h"

namespace casebook {

CounterTab::Style CounterTab::AlbumStyle(const std::string& album) {
  return {.rest_x = 1210,
          .shown_x = 859,
          .name_text = "_button_name",
          .count_text = "_button_count",
          .name_id = "_button_name",
          .album = album};
}

CollectiblesTab::CollectiblesTab(Hub& hub) : CounterTab(hub, AlbumStyle(COLLECTIBLES_ROOM)) {}
Collectibles2Tab::Collectibles2Tab(Hub& hub) : CounterTab(hub, AlbumStyle(COLLECTIBLES2_ROOM)) {}
// The travel is the same 351 units as for the album tabs: 994 - 643 here, 1210 - 859 there.
MorphTab::MorphTab(Hub& hub)
    : CounterTab(
          hub,
          {.rest_x = 994, .shown_x = 643, .count_text = "_count", .name_id = "_name", .sound = "aud_clk_morphing2"}) {}

void CounterTab::Init(double depth) {
  Hang(depth);
  KeepToEdge(Edge::Right);
  Slider().SetX(style_.rest_x);
  Frame().SetVisible(false);
  if (!style_.album.empty()) BindButton([this] { OpenAlbum(); });
}

void CounterTab::Show(std::optional<int> count, bool with_group) {
  if (!style_.sound.empty()) cmn.audio.PlaySfx(style_.sound);
  Frame().SetEnabled(true);
  const std::string id = "str_" + Root().Name();
  Part("txt", style_.name_text).SetTextId(id + style_.name_id);
  Part("txt", style_.count_text).SetTextId(id + style_.count_text, {count ? std::to_string(*count) : ""});
  // A countdown left from an earlier showing would otherwise hide the tab too soon.
  StopCountdown();
  alone_ = !with_group;
  SlideIn(style_.shown_x, [this, with_group] {
    if (!style_.album.empty()) Button().SetInput(true);
    if (!with_group) StartCountdown(STAY_TIME, [this] { Hide(); });
  });
}

void CounterTab::Hide() {
  if (!style_.sound.empty()) cmn.audio.PlaySfx(style_.sound);
  if (!style_.album.empty()) Button().SetInput(false);
  StopCountdown();
  alone_ = false;
  SlideOut(style_.rest_x, [this] {
    // This tab must be made invisible before AnyCounterOut runs, since that reads the frame's
    // visibility and would count this tab as still out.
    Frame().SetVisible(false).SetInput(false);
    // The tab steps back once the last counter has gone: it peeks in where they slide in.
    if (AnyCounterOut()) return;
    if (auto* all = cmn.interface.Find<AllCollectiblesTab>(); all && !all->GetState().show) all->Show();
  });
}

bool CounterTab::IsOut() const { return Frame().Visible(); }

void CounterTab::GiveWayToACloseUp() {
  // Hide clears alone_ at once, so a second call during the slide-out does nothing although IsOut
  // is still true.
  if (alone_ && style_.album.empty() && IsOut()) Hide();
}

bool CounterTab::AnyCounterOut() const {
  const auto out = [](const CounterTab* tab) { return tab && tab->IsOut(); };
  return out(cmn.interface.Find<CollectiblesTab>()) || out(cmn.interface.Find<Collectibles2Tab>()) ||
         out(cmn.interface.Find<MorphTab>());
}

void CounterTab::OpenAlbum() {
  Visit(style_.album);
  // A shown AllCollectiblesTab means that the group is out, so its countdown is set and closes
  // everything together. While it is aside, this counter came alone and times itself.
  if (const auto* all = cmn.interface.Find<AllCollectiblesTab>(); all && all->GetState().show) {
    all->StartCountdown(STAY_AFTER_CLICK, [this] { cmn.interface.BtnAllCollectiblesClose(); });
  } else {
    StartCountdown(STAY_AFTER_CLICK, [this] { Hide(); });
  }
}

}  // namespace casebook
