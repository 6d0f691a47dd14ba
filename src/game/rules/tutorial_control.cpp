#include "game/rules/tutorial_control.h"

#include <utility>

#include "game/framework/messages.h"
#include "game/framework/saved_state.h"
#include "game/hud/mod_interface.h"
#include "game/rules/secret_hunt.h"

namespace casebook {
namespace {

const std::string TUTORIAL_CHAPTER = "level1";
const std::string FIRST_PAGE = "tutorial_page_1";
// Nobody can get on without switching detectives, so this page shows whatever the player has chosen.
const std::string PORTRAIT_PAGE = "tutorial_page_41";

constexpr int LAST_OPENING_PAGE = 4;  // The hunt's first pages follow one another.
constexpr int TIMER_PAGE = 5;
constexpr int STAGE_PAGE = 6;

std::string SecretPage(int number) { return "tutorial_page_" + std::to_string(number) + "_secret"; }

}  // namespace

void TutorialControl::TutorialShow(const std::string& page) {
  TutorialState* state = State();
  if (!state || !state->pages.contains(page)) return;
  const TutorialPage& layout = state->pages[page];
  const bool wanted = state->no == TutorialRefusal::None || (state->no == TutorialRefusal::SkipAll && layout.noskip);
  const bool allowed = page == PORTRAIT_PAGE || (wanted && cmn.ox_global.IsOn(Help::Tutorial));
  if (!allowed || layout.shown) return;
  // Asked for again while it is up, fading in or waiting for the page before it: it stays as it is rather than fading
  // out and in again, which would hold the lock and spend the player's next press on a page that comes back.
  if (state->currentpage == page && cmn.interface.IsTutorialActive()) return;

  state->currentpage = page;
  cmn.interface.TutorialShow({.text_id = "str_" + page,
                              .block = page == FIRST_PAGE || page == SecretPage(1),
                              .position = layout.position,
                              .arrows = layout.arrows,
                              .offer_skip_all = !InSecretRooms() && state->no == TutorialRefusal::None});
  if (InSecretRooms()) cmn.interface.SecretPauseTimer();
}

void TutorialControl::TutorialSetShown(const std::string& page) {
  if (TutorialState* state = State(); state && state->pages.contains(page)) state->pages[page].shown = true;
}

void TutorialControl::ExplainFirstTime(const std::string& page, const std::string& overtaken) {
  const ProgressRecord* tutorial = cmn.ox_global.Current().Find(TutorialEvent(ProgressType::Std));
  if (cmn.ox_global.Common().chapter != TUTORIAL_CHAPTER || !tutorial || !tutorial->start) return;
  TutorialShow(page);
  TutorialSetShown(overtaken);
}

void TutorialControl::Tutorial_Click(TutorialButton button) {
  TutorialState* state = State();
  if (!state) return;
  ProgressRecord& record = *cmn.ox_global.Current().Find(TutorialEvent(cmn.ox_global.currentprogress));
  const std::string page = state->currentpage;

  switch (button) {
    case TutorialButton::Yes:
      Close(page);
      Accept(page, !std::exchange(record.start, true));
      break;
    case TutorialButton::Empty:
      if (!record.start) break;
      Close(page);  // First, or the stage change would find its page still due and wait for it for ever.
      ResumeHunt(page);
      break;
    case TutorialButton::No:
    case TutorialButton::SkipAll:
      state->no = button == TutorialButton::No ? TutorialRefusal::Declined : TutorialRefusal::SkipAll;
      record.start = true;
      record.done = true;
      Close(page);
      ResumeHunt(page);
      break;
  }
}

TutorialState* TutorialControl::State() const {
  const ProgressType type = cmn.ox_global.currentprogress;
  return type == ProgressType::Std || type == ProgressType::Secret ? cmn.ox_global.FindTutorial(type) : nullptr;
}

bool TutorialControl::InSecretRooms() const { return cmn.ox_global.currentprogress == ProgressType::Secret; }

void TutorialControl::Close(const std::string& page) {
  cmn.interface.TutorialHide();
  TutorialSetShown(page);
}

void TutorialControl::Accept(const std::string& page, bool first_answer) {
  if (!InSecretRooms()) {
    if (first_answer && cmn.ox_global.Common().chapter == TUTORIAL_CHAPTER) TutorialShow("tutorial_page_2");
    return;
  }
  for (int number = 1; number < LAST_OPENING_PAGE; ++number) {
    const auto next = State()->pages.find(SecretPage(number + 1));
    if (page != SecretPage(number) || next == State()->pages.end() || next->second.shown) continue;
    if (number == 1) cmn.interface.SecretCounterShow();
    TutorialShow(next->first);
  }
  if (page == SecretPage(LAST_OPENING_PAGE)) cmn.secret.StartMorhpTask();
  LeaveHuntPage(page);
}

void TutorialControl::ResumeHunt(const std::string& page) {
  if (!InSecretRooms()) return;
  cmn.secret.StartMorhpTask();
  LeaveHuntPage(page);
}

void TutorialControl::LeaveHuntPage(const std::string& page) {
  if (page == SecretPage(TIMER_PAGE)) cmn.interface.SecretStartTimer();
  if (page == SecretPage(STAGE_PAGE)) cmn.secret.ChangeStage();
}

}  // namespace casebook
