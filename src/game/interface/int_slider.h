// The arrows that scroll a panorama: a room whose picture is larger than the screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/hud/widget.h"

namespace casebook {

class PanoramaSlider : public Widget {
 public:
  static constexpr auto ID = InterfaceWidget::Slider;
  enum Side { LEFT, RIGHT, UP, DOWN };

  explicit PanoramaSlider(Hub& hub);

  void Init(double depth) override;

  void InitSlider(const std::string& place);   // As the place opens.
  void CloseSlider(const std::string& place);  // Puts its picture back in the middle.
  void Show();
  void Hide();
  void ClickObj(Side side);  // Scrolls towards that side.

  void Unlock(const std::string& room, const std::vector<Side>& sides) { Allow(room, sides, true); }
  void Lock(const std::string& room, const std::vector<Side>& sides) { Allow(room, sides, false); }

  // Make room for the narration bar, and take it back.
  void MoveBbtDown();
  void MoveBbtUp();

  // The part in view: "left", "mid", "right", "up" or "down".
  const std::string& current_pos() const { return current_pos_; }

 private:
  struct Panorama {
    std::string chapter;
    std::string room;
    std::array<bool, 4> allowed;  // By `Side`.
    double width;                 // Of a scroll.
  };

  Panorama* Find(const std::string& room);
  Panorama* OnScreen();
  void Allow(const std::string& room, const std::vector<Side>& sides, bool allowed);
  bool AnyArrowUp() const;
  double Reach(Side side);
  void BringUp(Side side);
  void Settle(Side side);
  void CarryHintAlong(host::Property axis, double distance);
  void Place();

  host::Object Centre() const;
  host::Object Overlay() const;
  host::Object ClickArea(Side side) const;
  host::Object Arrow(const std::string& prefix, Side side, const std::string& suffix = {}) const;

  std::vector<Panorama> panoramas_;
  std::array<bool, 4> up_{};  // By `Side`: its arrow is on screen.
  std::string place_;
  std::string current_pos_ = "mid";
};

}  // namespace casebook
