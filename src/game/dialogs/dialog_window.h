// The base of the system dialog windows.
#pragma once

#include <string>

#include "game/framework/service.h"

namespace casebook {

enum class ProgressType;

// The dialog "options" is the object "wnd_dialog_options" of the scene file "assets/shared/dialogs/options".
class DialogWindow : public Service {
 public:
  inline static const std::string OBJECT_PREFIX = "wnd_dialog_";

  DialogWindow(Hub& hub, std::string name) : Service(hub), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  // Fills the window, which the window stack is already showing.
  virtual void Open(const std::string& param) = 0;
  virtual void ButtonMouseDown(const std::string& button, const std::string& param) = 0;
  // The back key. Unless a window knows better, it only goes away.
  virtual void Back() { Hide(); }

 protected:
  ~DialogWindow() = default;

  // Which of the three standard buttons a variant of the window offers.
  struct Buttons {
    bool left;
    bool center;
    bool right;
  };
  static constexpr Buttons CENTER_BUTTON{false, true, false};
  static constexpr Buttons SIDE_BUTTONS{true, false, true};

  void ButtonsSet(Buttons buttons);
  void Hide();
  // Leaves the menu for the chapter that the type has reached.
  void StartPlaythrough(ProgressType type);

  // "dialog_<name>_<part>", which the names of a control's pictures and labels are made from.
  std::string Stem(const std::string& part) const { return "dialog_" + name_ + "_" + part; }
  host::Object Picture(const std::string& part) const { return scene["spr_" + Stem(part)]; }
  host::Object Label(const std::string& part) const { return scene["txt_" + Stem(part)]; }

 private:
  std::string name_;
};

}  // namespace casebook
