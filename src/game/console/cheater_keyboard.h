// The command field of the debug console and its on-screen keyboard. Nothing typed there is ever run: the enter key
// only writes the text to the log.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

class ConsoleKeyboard final : public Service {
 public:
  inline static const std::string FIELD = "ted_cheater_execute";
  inline static const std::string KEYS = "cheater_console_keyboard_keys";
  static constexpr int ROWS = 4;
  static constexpr int ROW_LENGTHS[ROWS] = {11, 9, 9, 4};

  using Service::Service;

  void InitKeyboard();  // Binds every key.

  // The keys and buttons, as a press gives them; rows and places count from 1.
  void Down(int row, int place);  // Types the key's label.
  void ShiftDown();
  void Switch();
  void Space();
  void Backspace();
  void ConsoleDown();       // Enter: the log line, then the keyboard goes.
  void ShowHide();          // The keyboard button.
  void ConsoleClearDown();  // The clear button.

  const std::string& Layout() const { return layout_; }
  bool Shifted() const { return shift_; }

  static std::string KeyName(int row, int place);  // "spr_cheater_console_keyboard_keys_2_5"
  static std::string LabelName(int row, int place);

 private:
  void Type(const std::string& text);
  void Update();  // Writes the labels of the layout and shift state.

  std::string layout_ = "abc";
  bool shift_ = false;
};

}  // namespace casebook
