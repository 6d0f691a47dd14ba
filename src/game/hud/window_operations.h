// What the game asks of the window stack and the other overlays.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "host/callback.h"
#include "host/geometry.h"

namespace casebook {

// What a notice of the notification panel says.
struct NotificationData {
  std::string text_id;
  std::vector<std::string> parameters;
};

class WindowOperations : public Service {
 public:
  using Service::Service;

  // The window grows from `from` to `to`. `fill` runs at once, also when the window is already on screen.
  void WindowShow(const std::string& window, const host::Callback& fill = {}, host::Vec2 from = host::STAGE_CENTRE,
                  host::Vec2 to = host::STAGE_CENTRE);
  void WindowHide(const std::string& window);
  bool IsAnyWindowShown();
  // Anything of the heads-up display that stands over the room for a while: a window, a dialog, a line, a notice, a
  // task note, the tutorial, the map, a video or an item's close-up. Not the bar, the buttons or the name under the
  // pointer.
  bool IsAnyOverlayShown();
  // The back key's first stop: closes the top window or panel. False when none is open.
  bool GetIntShown();

  // The message dialog. With `close_anywhere`, a press beside it closes it too.
  void DialogShow(const std::string& text_id, host::Vec2 position = host::STAGE_CENTRE, bool close_anywhere = false);
  void DialogHide();

  void DialogStoryShow(const std::string& picture, const std::string& text_id, host::Callback on_click,
                       host::Callback on_skip, double skip_delay = 0);
  void DialogStoryHide();

  void PanelNotificationAdd(double depth = 0);
  // The types are "achievement" and "coin".
  void PanelNotificationShow(const std::string& type, const NotificationData& data);
  void PanelNotificationHide();

  // Without a page, the one last shown, or else the contents.
  void StrategyGuideShow(std::optional<int> page = {});

  void PauseHide();
};

}  // namespace casebook
