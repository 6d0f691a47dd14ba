// The box that shows the phrases of a conversation, over the conversation's own scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/interface/skippable_dialog.h"

namespace casebook {

struct CharacterPhrase {
  std::string speaker;
  std::string text_id;
  bool skippable = true;
  bool continue_visible = true;  // Otherwise the prompt asks for a question.
  // Up to three text ids. The conversation then goes on only by a press on one, which `on_question` hears of, from 1.
  std::vector<std::string> questions{};
  std::function<void(int)> on_question{};
  // Only those of a speaker's first phrase are kept.
  std::string icon{};  // A picture's path. Without one the icon panel stays away.
  host::Callback on_click{};
  host::Callback on_skip{};
};

class CharacterDialog : public SkippableDialog {
 public:
  static constexpr auto ID = InterfaceWidget::DialogCharacter;
  // Where the conversation's scene goes. Its coordinates are the stage's.
  static constexpr const char* SCENE_HOLDER = "obj_int_dialog_character_scene";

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
