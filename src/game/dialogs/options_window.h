// The settings window, which also pauses a game and leads back to the menu.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/dialogs/slider_window.h"

namespace casebook {

class OptionsWindow final : public SliderWindow {
 public:
  explicit OptionsWindow(Hub& hub);

  // "menu", "game", or "gamemode" for a refresh after the game mode has changed.
  void Open(const std::string& sender) override;
  void ButtonMouseDown(const std::string& button, const std::string& param) override;
  void Back() override { Close({}); }
  // "left" leaves for the menu, "right" resumes the game.
  void Close(const std::string& button);

  // Lights the ticks of "fullscreen", "widescreen", "cursor" and "perfmode" from the host's settings.
  void CheckSet(const std::vector<std::string>& checks);
  void CheckDown(const std::string& check);

  void ScrollDown(const std::string& slider) override;
  void ScrollDrag(const std::string& slider) override;
  void ScrollDrop(const std::string& slider) override;

  // Each sounds the click and asks for a page.
  void TermsDown();
  void SupportDown();
  void PolicyDown();

 private:
  void WriteValue(const host::Object& label, double share) const override;
  void SliderMoved(const std::string& slider, double share) override;
  void ScrollPlaySound(const std::string& slider);
  void ScrollStopSound(const std::string& slider);
  bool IsTicked(const std::string& check) const;
  void PauseVoicesAndFlights(bool paused);
  void PauseGame(bool paused);
  bool PauseVideo(bool paused);  // False when no video is on show.

  std::set<std::string> sounding_;  // The sliders whose samples are playing.
  bool holds_game_ = false;
};

}  // namespace casebook
