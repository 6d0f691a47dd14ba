// The screen as the game sees it: how wide the stage is, and the switches of the options window.
#pragma once

namespace host {

class Bus;
class Platform;
class Settings;
struct Options;

// Implemented by whoever has the window. Gamma and the cursor switch are read from `Display` at every frame.
class DisplayOutput {
 public:
  virtual ~DisplayOutput() = default;
  virtual bool SetFullscreen(bool fullscreen) = 0;  // False when it could not be done.
};

class Display {
 public:
  Display(const Options& options, const Platform& platform, Settings& settings, Bus& bus);

  // From 1024 to 1366, by the window's shape and the wide-screen setting. A change sends `TexturesUpdated`.
  double StageWidth() const;

  // Both setters send `ScreenModeChanged`, also when the switch is refused.
  bool Fullscreen() const;
  void SetFullscreen(bool fullscreen);
  bool Widescreen() const;
  void SetWidescreen(bool widescreen);
  // The configuration value "display.force_fullscreen": the game cannot run in a window.
  bool FullscreenForced() const { return fullscreen_forced_; }

  double Gamma() const;
  void SetGamma(double gamma);  // From 0.5 to 1.5.
  bool SystemCursor() const;
  void SetSystemCursor(bool system_cursor);
  double FrameRate() const { return frame_rate_; }

  // For whoever runs the engine. The output must live until it is replaced; it is given the stored screen mode at once.
  void SetOutput(DisplayOutput* output);
  void SetWindowSize(int width, int height);
  void SetFrameRate(double frames_per_second) { frame_rate_ = frames_per_second; }

 private:
  Settings& settings_;
  Bus& bus_;
  DisplayOutput* output_ = nullptr;
  bool fullscreen_forced_;
  bool widescreen_fixed_;
  int window_width_;
  int window_height_;
  double frame_rate_ = 60;
};

}  // namespace host
