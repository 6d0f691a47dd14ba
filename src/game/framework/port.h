// The touch adaptations. They are on in every build; `inDevices` marks what is for phones and tablets alone.
// They reach the gates and the widgets, so they are defined at the top of the game, in game/app.
#pragma once

#include <set>
#include <string>

#include "game/framework/service.h"
#include "host/callback.h"

namespace casebook {

class Port : public Service {
 public:
  using Service::Service;
  void Init();

  bool inDevices() const;
  std::string ios_lang() const;  // "en", "ja", "ru", "de" or "fr".
  bool HasLongTexts() const;     // The language is one whose texts need smaller fonts.

  // Blocks taps for a time. Of overlapping blocks, the first to end frees the input.
  static constexpr double TAP_LOCK_TIME = 0.7;
  void TapDown(double time = TAP_LOCK_TIME) { TapDownTimer(time, {}); }
  void TapDownTimer(double time, host::Callback action);
  void TapDownEnd();

  // Doubles the place's videos, which are stored at half size; once a level.
  void VideoResizeInRoom(const std::string& place);

  // Makes a press on each item under the hub show its tooltip, in place of the hover.
  void InventoryPopupInit(const std::string& hub);
  void ShowPopUp();  // Hides the tooltip that is up, two seconds from now.
  void HoldPopUp();  // The tooltip that is up stays until further notice.
  void HidePopUp();  // At once, if one is up.

  void GrmLightOn(const std::string& place);           // Blinks the lit gates of the place.
  void GrmEventLightOn(const std::string& highlight);  // "grm_pier_complexbuilding_focus" is lit from now on.

  void fixUI();  // The bar under the interface of an iPhone X.

  // Pinch zoom is allowed in hidden-object scenes only. The room defaults to the recorded one.
  void Scale(bool allow, const std::string& room = {});

  bool active_popup = false;
  bool skip_mg = false;     // The skip button was pressed.
  bool skip_click = false;  // A dialog's skip label was pressed.

 private:
  void Blink(const std::string& highlight);

  std::set<std::string> lit_gates_;
};

}  // namespace casebook
