// The window that offers the main story and the bonus chapter, to be played or reset.
#pragma once

#include <string>

#include "game/shared/dialogs/dialog_window.h"

namespace casebook {

class PlayChoiceWindow final : public DialogWindow {
 public:
  explicit PlayChoiceWindow(Hub& hub) : DialogWindow(hub, "playchoice") {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Play(const std::string& type);
  void Reset(const std::string& type);
  void Close() { Hide(); }

  std::string resetprogress;  // The progress type of the last reset: the one that a new game then starts.
};

}  // namespace casebook
