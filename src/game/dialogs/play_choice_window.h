// The window that offers the main story and the bonus chapter, to be played or reset.
#pragma once

#include <optional>
#include <string>

#include "game/dialogs/dialog_window.h"

namespace casebook {

// The card's picture of a playthrough, a small frame of the room as the player left it, kept beside the profile; empty
// for a room whose name could not be part of a file's.
std::string SmallFrameFile(Hub& cmn, ProgressType type, const std::string& room);
std::string SmallFramesOf(ProgressType type);  // The kinds of picture of every room of the playthrough.
inline constexpr int SMALL_FRAME_WIDTH = 320;
inline constexpr int SMALL_FRAME_HEIGHT = 240;

class PlayChoiceWindow final : public DialogWindow {
 public:
  explicit PlayChoiceWindow(Hub& hub) : DialogWindow(hub, "playchoice") {}

  void Open(const std::string& param) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Play(ProgressType type);
  void Reset(ProgressType type);
  void Close() { Hide(); }

  // The progress type of the last reset: the one that a new game then starts.
  std::optional<ProgressType> resetprogress;

 private:
  std::string CardPicture(ProgressType type);
};

}  // namespace casebook
