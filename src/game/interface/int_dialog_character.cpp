/*
 * Shows the phrases of a conversation, opening the box for a new speaker and cross-fading the text
 * for the current one. Controls are off while the box opens or the text changes, and come back
 * when that ends. A press runs the phrase's own callback and then tells cmn.dialogues; a chosen
 * question first reports its row and then goes the same way.
 */
#include "game/interface/int_dialog_character.h"

#include <utility>

#include "game/framework/saved_state.h"
#include "game/hud/fades.h"
#include "game/rules/dialogues.h"
#include "game/rules/hover_glow.h"

namespace casebook {
namespace {

constexpr double SKIP_X = 977;
constexpr double HALF_CHANGE_TIME = 0.4;
constexpr int QUESTION_ROWS = 3;
constexpr double NARROW_CHOISE_POS_X = 171;
constexpr double QUESTIONS_OUT_X = -500;
constexpr double QUESTIONS_SLIDE_TIME = 0.5;
constexpr double PANELICON_SHOW = 15;
constexpr double PANELICON_HIDE = -400;
constexpr double ICON_SLIDE_TIME = 0.3;

}  // namespace

CharacterDialog::CharacterDialog(Hub& hub) : SkippableDialog(hub, "int_dialog_character", SKIP_X) {}

void CharacterDialog::Init(double depth) {
  SkippableDialog::Init(depth);
  Part("obj", "input").OnPress([this] { ContinueClick(); });
  Part("obj", "continue").OnPress([this] { ContinueClick(); });
  for (int row = 1; row <= QUESTION_ROWS; ++row) {
    const host::Object question = Part("spr", "choise_" + std::to_string(row));
    // The row is captured by value, since the loop variable is gone by the time of a press.
    question.OnPress([this, row] { ChooseQuestion(row); });
    BindGlow(cmn, question.Name(), question.Name() + "_focus", EASED_GLOW);
  }
}

void CharacterDialog::Show(const CharacterPhrase& phrase) {
  // This has to come before the new callbacks are stored, because the end of Close empties them.
  EndClosing();
  SetControlsInput(false);
  if (phrase.speaker == Current()) return ChangePhrase(phrase);

  on_click_ = phrase.on_click;
  on_skip_ = phrase.on_skip;
  SetTexts(phrase);
  // A cross-fade that was broken off may have left the contents faint, so it is stopped and
  // undone.
  Part("obj").StopAnimation(host::Property::Alpha).SetAlpha(1);
  Part("obj", "skip").SetVisible(phrase.skippable).SetInput(phrase.skippable);
  Part("spr", "iconpanel").SetEnabled(!phrase.icon.empty());
  Part("spr", "icon").SetRes(phrase.icon);
  SlideIconPanel(true);
  Open(phrase.speaker, [this] { SetControlsInput(true); });
}

void CharacterDialog::Hide() {
  SetControlsInput(false);
  Part("obj").StopAnimation(host::Property::Alpha);
  SlideIconPanel(false);
  // The callbacks are kept until the box has closed.
  Close([this] { on_click_ = on_skip_ = {}; });
}

void CharacterDialog::ContinueClick() {
  if (on_click_) on_click_();
  cmn.dialogues.DialogCharacterContinueClick();
}

void CharacterDialog::Skip() {
  if (on_skip_) on_skip_();
  cmn.dialogues.DialogCharacterSkipClick();
}

void CharacterDialog::CountSkip() { ++cmn.ox_global.achievements.custom.no_skip_dialog; }

void CharacterDialog::WideScreenUpdate() {
  SkippableDialog::WideScreenUpdate();
  // The narrow layout moves both panels by 171: the icon panel stands at 15 when wide and at 186
  // when narrow.
  Part("grd", "choise").SetX(ChoisePosX());
  Part("spr", "iconpanel").SetX(PANELICON_SHOW + ChoisePosX());
}

void CharacterDialog::ChangePhrase(const CharacterPhrase& phrase) {
  // The phrase is copied into the callback, which runs after the caller's reference may have
  // ended. The text changes at alpha 0, out of sight.
  const auto fade_in = [this, phrase] {
    SetTexts(phrase);
    FadeByDistance(
        Part("obj"), 1, HALF_CHANGE_TIME, [this] { SetControlsInput(true); }, host::Curve::EaseOut);
  };
  FadeByDistance(Part("obj"), 0, HALF_CHANGE_TIME, fade_in, host::Curve::EaseIn);
}

void CharacterDialog::SetTexts(const CharacterPhrase& phrase) {
  Part("txt").SetTextId(phrase.text_id);
  Part("txt", "continue")
      .SetTextId(phrase.continue_visible ? "str_int_dialog_character_continue"
                                         : "str_int_dialog_character_choise_question");
  // Fitted after the text is set, as the two labels differ in length.
  FitLabel("continue");
  OfferQuestions(phrase);
}

// Switches the box as a whole, apart from the input that OfferQuestions and Show set on single
// parts.
void CharacterDialog::SetControlsInput(bool input) { scene["int_dialog_character_impl"].SetInput(input); }

void CharacterDialog::OfferQuestions(const CharacterPhrase& phrase) {
  const bool asking = !phrase.questions.empty();
  on_question_ = phrase.on_question;
  // While questions are offered, the ordinary ways on are shut, so the player has to choose one or
  // skip.
  for (const char* control : {"input", "continue"}) Part("obj", control).SetInput(!asking);
  const host::Object panel = Part("grd", "choise").SetEnabled(asking);
  if (!asking) return;
  for (int row = 1; row <= QUESTION_ROWS; ++row) {
    const std::string name = "choise_" + std::to_string(row);
    // With two questions, rows 1 and 2 are filled from entries 0 and 1 and row 3 is disabled.
    // Questions beyond the third are not shown.
    const bool used = row <= std::ssize(phrase.questions);
    Part("spr", name).SetEnabled(used);
    if (used) Part("txt", name).SetTextId(phrase.questions[row - 1]);
  }
  panel.SetX(QUESTIONS_OUT_X).AnimateTo(host::Property::X, ChoisePosX(), QUESTIONS_SLIDE_TIME);
}

void CharacterDialog::ChooseQuestion(int row) {
  Part("grd", "choise").SetEnabled(false);
  // The callback is taken out before it is called, so it runs once, and a new one set during the
  // call is not wiped.
  if (const auto on_question = std::exchange(on_question_, {})) on_question(row);
  ContinueClick();
}

void CharacterDialog::SlideIconPanel(bool in) {
  const host::Object panel = Part("spr", "iconpanel");
  // Only the way in has a fixed start, in the narrow layout from -229 to 186. The way out begins
  // wherever the panel stands, so closing early makes no jump.
  if (in) panel.SetX(PANELICON_HIDE + ChoisePosX());
  panel.AnimateTo(host::Property::X, (in ? PANELICON_SHOW : PANELICON_HIDE) + ChoisePosX(), ICON_SLIDE_TIME);
}

double CharacterDialog::ChoisePosX() const { return IsWideScreen() ? 0 : NARROW_CHOISE_POS_X; }

}  // namespace casebook
