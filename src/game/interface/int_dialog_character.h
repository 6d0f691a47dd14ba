// The box that shows the phrases of a conversation, over the conversation's own scene.
#pragma once

#include <string>
#include <vector>

#include "game/hud/story_operations.h"
#include "game/interface/skippable_dialog.h"

namespace casebook {

class CharacterDialog : public SkippableDialog {
 public:
  static constexpr auto ID = InterfaceWidget::DialogCharacter;

  explicit CharacterDialog(Hub& hub);
  void Init(double depth) override;

  // Opens the box for a new speaker, and cross-fades the text for the current one.
  void Show(const CharacterPhrase& phrase);
  void Hide();
  void ContinueClick();

 private:
  void Skip() override;
  void CountSkip() override;
  void WideScreenUpdate() override;

  void ChangePhrase(const CharacterPhrase& phrase);
  void SetTexts(const CharacterPhrase& phrase);
  void SetControlsInput(bool input);

  void OfferQuestions(const CharacterPhrase& phrase);
  void ChooseQuestion(int row);
  void SlideIconPanel(bool in);
  double ChoisePosX() const;

  host::Callback on_click_;
  host::Callback on_skip_;
  std::function<void(int)> on_question_;
};

}  // namespace casebook
