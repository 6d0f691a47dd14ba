// The base of the dialogs that cover the game with an object of the scene until they end or are skipped.
#pragma once

#include <string>

#include "game/hud/widget.h"
#include "host/callback.h"

namespace casebook {

// For the root "int_x" the scene file holds the skip label "obj_int_x_skip" with its texts "txt_int_x_skip" and
// "txt_int_x_skip_focus" and its timer "tmr_int_x_skip". The template
// `skip_label` of assets/interface/skippable_dialog.xml makes all four.
class SkippableDialog : public Widget {
 public:
  // Hangs the root under the interface hub, binds the skip label and follows the screen's width.
  void Init(double depth) override;

  // The object on show, until the closing fade has ended; empty for none.
  const std::string& Current() const { return current_; }
  // Notes the skip for the closing report, then calls `Skip`.
  void SkipClick();
  // Brings a running closing fade to its end at once.
  void EndClosing();

 protected:
  // `skip_x` is the skip label's place on the narrow stage.
  SkippableDialog(Hub& hub, std::string root, double skip_x);

  virtual void Skip() = 0;
  virtual void CountSkip() {}       // When the player presses the label, before `SkipClick`.
  virtual void WideScreenUpdate();  // Places the skip label.

  // Reports the object, takes it in behind the controls and fades the dialog in.
  void Open(const std::string& object, host::Callback on_shown = {});
  // The same, but the skip label takes presses only `skip_delay` seconds after the fade.
  void OpenWithSkipDelay(const std::string& object, double skip_delay, host::Callback on_shown = {});
  // Fades the dialog out, lets the object go and reports whether it was skipped. Does nothing while closed.
  void Close(host::Callback on_closed = {});

  // Part("obj", "skip") is "obj_int_x_skip", and Part("txt") is "txt_int_x".
  host::Object Part(const std::string& prefix, const std::string& name = {}) const;
  // For the right-aligned label "obj_int_x_<name>": sizes its click area to its text.
  void FitLabel(const std::string& name) const;
  // Puts it at x on the narrow stage, and as far from the right edge on a wider one.
  void PlaceLabel(const std::string& name, double x) const;

 private:
  void OfferSkip();
  void WithdrawSkip();

  std::string root_;
  double skip_x_;
  std::string current_;
  bool closing_ = false;
  host::Callback on_closed_;
};

}  // namespace casebook
