// The stack of open close-ups.
// Opening one reaches the items, the hints and the widgets, so it is defined at the top of the game, in game/app.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/service.h"
#include "host/geometry.h"

namespace casebook {

class Place;
struct CloseUpTable;

enum class FrameKind { OverFrame, UnderFrame, NotFrame };
// "under_frame", "not_frame"; any other text is a frame above the close-up.
FrameKind FrameKindNamed(const std::string& name);

// How a close-up opens.
struct SubRoomLook {
  FrameKind frame = FrameKind::OverFrame;
  std::optional<host::Vec2> from;    // Where it grows from and shrinks back to; the cursor when absent.
  std::optional<host::Vec2> to;      // Where it comes to rest; (512, 360) when absent.
  std::optional<host::Vec2> button;  // Its close button, from its centre; the top right corner when absent.
};

class SubroomStack : public Service {
 public:
  using Service::Service;
  // Of the level, under which the close-ups on screen lie.
  static const std::string LAYER;
  void Init();

  CloseUpTable& Define(const std::string& close_up);

  void GotoSubRoom(const std::string& close_up, const SubRoomLook& look = {});
  void CloseSubRoom();  // The top one.
  // The player closes the top one. A line said in it was about it, and goes with it; a close that the story asks for
  // keeps the line, which may be meant for the place that comes back.
  void LeaveSubRoom();
  void CloseSubRoomAll();

  // These change when an opening or a closing is asked for, ahead of the zoom.
  std::string GetCurrentSubRoom() const { return list_zz_.empty() ? std::string() : list_zz_.back(); }
  bool IsInSubRoom() const { return !list_zz_.empty(); }
  const std::vector<std::string>& list_zz() const { return list_zz_; }  // The top one last.

  std::string PlaceInFront() const;  // The top close-up, or else the room on screen.

  bool IsAnim() const;  // A close-up zooms in or out.

  // Whether the dragged object was dropped on the target, within the top close-up or else the room on screen.
  bool ApplyObj(const std::string& object, const std::string& target) const;

 private:
  // A close-up on screen: it stays in the stack until its zoom-out has ended.
  struct Shown {
    std::string name;
    host::Vec2 from;
    host::Vec2 to;
    bool opened = false;
    bool closing = false;
    std::uint64_t lock = 0;  // The ticket of the zoom's hold on the input lock.
  };

  void Open(const std::string& close_up, const SubRoomLook& look);
  void ZoomIn(Shown& close_up);
  void FinishOpening(const std::string& close_up);
  void Close(const std::string& close_up, bool lift_dimming);
  void ZoomOut(Shown& close_up, bool lift_dimming);
  void FinishClosing(std::string close_up);
  void LockForZoom(Shown& close_up, host::Callback on_end);
  void UnlockAfterZoom(const std::string& close_up);
  void Tell(const std::string& close_up, void (Place::*step)());
  void AdaptToTouch(bool allow_zoom);
  Shown* FindShown(const std::string& close_up);

  std::vector<std::string> list_zz_;
  std::vector<Shown> shown_;
  int finishing_ = 0;  // Close-ups that have left the stack, and whose `Close` still runs.
};

}  // namespace casebook
