/*
 * Passes requests from the story on to the narration bar, the video and character dialogs, the
 * tutorial box and the popup. Each call looks its widget up afresh, so a widget may be added or
 * removed between calls; without it, a request to it is dropped and a question gets false or an
 * empty string. Showing a video or character dialog also takes input from the inventory, and the
 * matching hide gives it back, so the two calls belong in pairs.
 */
#include "game/hud/story_operations.h"

#include <utility>

#include "game/hud/mod_interface.h"
#include "game/interface/int_blackbartext.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_dialog_video.h"
#include "game/interface/int_popup.h"
#include "game/interface/int_tutorial.h"

namespace casebook {

void StoryOperations::BBTShow(const std::string& text_id, const std::string& icon) {
  if (auto* bar = cmn.interface.Find<NarrationBar>()) bar->Show(text_id, icon);
}

void StoryOperations::BBTHide() {
  if (auto* bar = cmn.interface.Find<NarrationBar>()) bar->Hide();
}

void StoryOperations::BBTHideStale() {
  if (auto* bar = cmn.interface.Find<NarrationBar>()) bar->HideStale();
}

bool StoryOperations::BBTSaidSince(double moment) const {
  const auto* bar = cmn.interface.Find<NarrationBar>();
  return bar && bar->SaidSince(moment);
}

void StoryOperations::BBTKeepSince(double moment) {
  if (auto* bar = cmn.interface.Find<NarrationBar>()) bar->KeepSince(moment);
}

void StoryOperations::DialogVideoShow(const std::string& video, bool block_input, host::Callback on_skip,
                                      double skip_delay) {
  // Happens whether or not the video dialog is there, so DialogVideoHide is needed afterwards in
  // either case.
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
  if (auto* dialog = cmn.interface.Find<VideoDialog>())
    dialog->Show(video, block_input, std::move(on_skip), skip_delay);
}

void StoryOperations::DialogVideoHide() {
  // The input is a plain switch, not a count: one hide turns it on, however many shows came
  // before.
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
  if (auto* dialog = cmn.interface.Find<VideoDialog>()) dialog->Hide();
}

void StoryOperations::DialogVideoEndClosing() {
  // Leaves the inventory's input alone, as does DialogVideoSkip; within these operations, that is
  // left to DialogVideoHide.
  if (auto* dialog = cmn.interface.Find<VideoDialog>()) dialog->EndClosing();
}

std::string StoryOperations::GetDialogVideoActive() const {
  const auto* dialog = cmn.interface.Find<VideoDialog>();
  // WindowOperations::IsAnyOverlayShown takes an empty name to mean that no video is up, so a
  // missing dialog must give one too.
  return dialog ? dialog->Current() : std::string();
}

void StoryOperations::DialogVideoSkip() {
  if (auto* dialog = cmn.interface.Find<VideoDialog>()) dialog->SkipClick();
}

void StoryOperations::DialogVideoSubtitleShow(const std::string& text_id) {
  if (auto* dialog = cmn.interface.Find<VideoDialog>()) dialog->SetSubtitle(text_id);
}

void StoryOperations::DialogVideoSubtitleHide() { DialogVideoSubtitleShow({}); }

void StoryOperations::DialogCharacterShow(const CharacterPhrase& phrase) {
  if (auto* box = cmn.interface.Find<CharacterDialog>()) box->Show(phrase);
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, false);
}

void StoryOperations::DialogCharacterHide() {
  if (auto* box = cmn.interface.Find<CharacterDialog>()) box->Hide();
  cmn.interface.WidgetSetInput(InterfaceWidget::Inventory, true);
}

void StoryOperations::TutorialShow(const TutorialRequest& request, bool force) {
  auto* box = cmn.interface.Find<TutorialBox>();
  if (!box) return;
  // Without force the box itself decides when the request gets its turn; with force it is shown at
  // once, over whatever the box holds.
  if (!force) return box->ShowWhenClosed(request);
  box->Show(request);
  // Has to follow Show, as it acts on the showing that Show has just begun. TutorialHide keeps the
  // same order with Hide and ForceHideEnd.
  box->ForceShowEnd();
}

void StoryOperations::TutorialHide(bool force) {
  auto* box = cmn.interface.Find<TutorialBox>();
  if (!box) return;
  box->Hide();
  if (force) box->ForceHideEnd();
}

bool StoryOperations::IsTutorialActive() const {
  const auto* box = cmn.interface.Find<TutorialBox>();
  return box && box->IsActive();
}

bool StoryOperations::GetTutorialActive() {
  auto* box = cmn.interface.Find<TutorialBox>();
  return box && box->GetTutorialActive();
}

void StoryOperations::PopupShow(const std::string& text_id, std::vector<std::string> parameters) {
  if (auto* popup = cmn.interface.Find<Popup>()) popup->Show(text_id, std::move(parameters));
}

void StoryOperations::PopupHide() {
  if (auto* popup = cmn.interface.Find<Popup>()) popup->Hide();
}

}  // namespace casebook
