// Keys and typed text.
#pragma once

#include <string>

namespace host {

class Engine;

// Key codes follow the Windows virtual-key numbering; letters and digits are their capitals in ASCII.
inline constexpr int KEY_BACKSPACE = 8;
inline constexpr int KEY_ENTER = 13;
inline constexpr int KEY_F1 = 112;

class Keyboard {
 public:
  explicit Keyboard(Engine& engine) : engine_(engine) {}

  // Goes to the editable text that has the focus among those that take input and, in cheat builds, out as `CheatKey`
  // and `ConsoleKey`. Alt+F1 goes out as `ConsoleToggle` alone, in cheat builds only.
  void Key(int code, bool alt = false);
  void Type(const std::string& utf8);
  void Back();  // Sends `BackButton`.

  // Whether a letter given now would come out as a capital: Shift is held, or Caps Lock is on, but not both. The
  // window keeps it up to date; a key tapped on the screen asks it.
  void SetCapitals(bool capitals) { capitals_ = capitals; }
  bool Capitals() const { return capitals_; }

 private:
  Engine& engine_;
  bool capitals_ = false;
};

}  // namespace host
