// A help button that recharges after each use: what the hint button and the skip button share.
#pragma once

#include <string>

#include "game/framework/game_mode.h"
#include "game/hud/widget.h"

namespace casebook {

class RechargingButton : public Widget {
 public:
  void Init(double depth) override;

  // The hint and the skip button share a place: one that comes while the other is still up there waits for it to go.
  void Show(bool after_the_one_there = false);
  bool IsUp() const;
  void Hide();

  // A position is the share of a full recharge that is still to run. Less than a second of it counts as ready.
  void Reload(double position);
  double GetTime() const;
  // A recharge that stands keeps its place and its dial until it is let go, whatever starts or stops it meanwhile.
  void Stand(bool standing);
  void StartAnimReloadBegin();  // The discharge, ahead of a full reload.
  // An item that the player carries and puts down with the pointer on the button presses it; true when it did.
  bool PressByDrop();

 protected:
  struct Kind {
    std::string name;  // In object names and configuration keys.
    Help help;
    double CustomMode::*custom_time;
    double default_time;
    int cheat_key;
  };

  RechargingButton(Hub& hub, Kind kind);

  virtual void MouseDown(bool ready) = 0;
  virtual void OnRecharged() {}  // A recharge has run to its end.
  virtual void OnReady() {}      // The button has taken its ready look, for whatever reason.

 private:
  host::Object Piece(const std::string& prefix, const std::string& suffix) const;
  host::Object Body() const { return Piece("obj", "_impl"); }
  const host::Object& RechargeTimer() const { return recharge_timer_; }

  double FullTime() const;
  void ApplyGameMode(GameMode mode);
  void ChangeToStatic();
  void ChangeToReload();
  void DrawProgress();
  void EndDischarge();

  Kind kind_;
  bool charging_ = false;
  double full_time_ = 0;  // Of the last recharge that started.
  // What the poll of a recharge touches, named once: it comes many times a second.
  host::Object recharge_timer_;
  host::Object poll_timer_;
  host::Object loader_;
};

}  // namespace casebook
